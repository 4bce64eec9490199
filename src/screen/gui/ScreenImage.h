#pragma once
// The screen's picture (TImage): its picture placed by the Center, Proportional and Stretch
// flags; Transparent lets the screen show through the background colour of a picture that has
// no transparency of its own (the colour of its bottom-left pixel). A left click presses it.

#include "screen/ScreenElement.h"

#include <QPixmap>
#include <QWidget>

class TScreenImage : public QWidget
{
    Q_OBJECT
public:
    TScreenImage(const TScreenElement& element, QWidget* parent);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }
    // What a click, the keyboard and the accessible press do.
    void Press() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_picture;
    bool m_center, m_proportional, m_stretch, m_transparent;
    bool m_pressed = false;
};
