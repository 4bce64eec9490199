#pragma once
// The screen's button (TAdvGlowButton): a rounded glass face that glows under the mouse, with
// an icon placed by its icon layout and the caption in the element's font. It paints what the
// element says; pressing it is a plain click.

#include "screen/ScreenElement.h"

#include <QAbstractButton>
#include <QPixmap>

class TScreenButton : public QAbstractButton
{
    Q_OBJECT
public:
    TScreenButton(const TScreenElement& element, QWidget* parent);

    void SetIcon(const QPixmap& icon);
    const QPixmap& Icon() const { return m_icon; }
    bool CaptionShown() const { return m_showCaption; }
    int IconLayout() const { return m_iconLayout; }

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_icon;
    QColor m_textColor;
    bool m_showCaption;
    int m_iconLayout;
    bool m_hovered = false;
};
