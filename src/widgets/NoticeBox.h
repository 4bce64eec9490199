#pragma once
// Notifications that do not stop the work: each is a small translucent card at the centre of
// the screen that fades in, stays a while and fades out by itself (a click dismisses it at
// once). Cards that arrive while others are shown are stacked, the stack kept centred; a
// notice that is on screen already is not stacked again, it only stays longer. A window of
// ours shown, raised or activated while cards are up (the player window a show raises, a
// dialog) does not cover them: they are raised again above it.

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

class QLabel;
class QTimer;
class QPropertyAnimation;

inline constexpr int kNoticeOpacity = 200; // of 255

// The markup of one notice: the title bold at size 12, a rule, the text bold at size 10.
QString NoticeMarkup(const QString& title, const QString& text);

// Top-left corners of cards of the given sizes stacked top to bottom with a gap, the stack
// centred in area.
QList<QPoint> StackNoticePositions(const QRect& area, const QList<QSize>& sizes, int gap);

// While the widget is shown, notices are centred on it rather than on the screen: a window
// whose working area must stay clear (the editor's timeline) names where they may go.
// Process-wide; forgotten when the widget goes.
void SetNoticeAnchor(QWidget* widget);

class TNoticeToast : public QFrame
{
    Q_OBJECT
public:
    TNoticeToast(const QString& markup, int lifetimeMs);
    QString Markup() const;
    void Start();
    // The same notice again: its time on screen starts anew (false once it fades out).
    bool Renew();

signals:
    void Finished(TNoticeToast* toast);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fadeOut();

    QString m_markup;
    QLabel* m_label = nullptr;
    QPropertyAnimation* m_fade = nullptr;
    int m_lifetimeMs;
    QTimer* m_life = nullptr;
    bool m_fadingOut = false;
};

class TNoticeBox : public QObject
{
public:
    explicit TNoticeBox(int lifetimeMs = 4500);
    ~TNoticeBox() override;

    void Show(const QString& title, const QString& text);
    QList<TNoticeToast*> Toasts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remove(TNoticeToast* toast);
    void restack();
    void raiseToasts();

    QList<QPointer<TNoticeToast>> m_toasts;
    int m_lifetimeMs;
    bool m_watching = false; // the application's windows, while a card is up
    bool m_raisePending = false;
};
