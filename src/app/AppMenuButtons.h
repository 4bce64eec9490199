#pragma once
// The two kinds of buttons of the application menu, painted in the program's own style.

#include <QAbstractButton>
#include <QPixmap>

// A menu entry: caption at the left, shortcut text at the right.
class TMenuEntryButton : public QAbstractButton
{
public:
    TMenuEntryButton(const QString& caption, const QString& shortcut, QWidget* parent);
    QString Shortcut() const { return m_shortcut; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_shortcut;
};

// A recent file: its picture, the scenario title and, under it, the path.
class TRecentItemButton : public QAbstractButton
{
public:
    TRecentItemButton(const QString& title, const QString& note, QWidget* parent);
    QString Note() const { return m_note; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_note;
    QPixmap m_picture;
};
