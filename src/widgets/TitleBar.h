#pragma once
// The main window's own title bar (AdvToolBarPager1), 57 pixels high: the circular
// application button (AdvShapeButton1) at the left, the caption, and the caption buttons
// minimise, maximise/restore and close at the right. Dragging the bar moves the window;
// a double click maximises or restores it.

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QToolButton;

inline constexpr int kTitleBarHeight = 57;
inline constexpr int kAppButtonSize = 45;

class TAppButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TAppButton(QWidget* parent);
    QSize sizeHint() const override { return QSize(kAppButtonSize, kAppButtonSize); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_glyph;
};

class TTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TTitleBar(QWidget* parent);

    void SetCaption(const QString& caption);
    void SetAppButtonVisible(bool visible);
    void SetCaptionButtonsVisible(bool visible);
    // Shows the restore glyph while the window is maximised.
    void SetMaximized(bool maximized);

    QAbstractButton* AppButton() const { return m_appButton; }

signals:
    void AppButtonClicked();
    void MinimizeClicked();
    void MaximizeClicked();
    void CloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* captionButton(const QString& name, const QString& tip);

    TAppButton* m_appButton = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_minimize = nullptr;
    QToolButton* m_maximize = nullptr;
    QToolButton* m_close = nullptr;
};
