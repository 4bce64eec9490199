#include "widgets/NoticeBox.h"

#include "widgets/RichText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFadeInMs = 250;
constexpr int kFadeOutMs = 700;
constexpr int kGap = 10;

} // namespace

QString NoticeMarkup(const QString& title, const QString& text)
{
    return QStringLiteral("<FONT size=\"12\"><b>") + title + QStringLiteral("</b></FONT>") +
           QStringLiteral("<br /><hr /><br />") + QStringLiteral("<FONT size=\"10\"><b>") + text +
           QStringLiteral("</b></FONT><br />");
}

QList<QPoint> StackNoticePositions(const QRect& area, const QList<QSize>& sizes, int gap)
{
    int total = 0;
    for (const QSize& size : sizes)
        total += size.height();
    if (!sizes.isEmpty())
        total += gap * int(sizes.size() - 1);
    QList<QPoint> positions;
    int top = area.center().y() - total / 2;
    for (const QSize& size : sizes) {
        positions.append(QPoint(area.center().x() - size.width() / 2, top));
        top += size.height() + gap;
    }
    return positions;
}

namespace {

QPointer<QWidget>& noticeAnchor()
{
    static QPointer<QWidget> anchor;
    return anchor;
}

} // namespace

void SetNoticeAnchor(QWidget* widget)
{
    noticeAnchor() = widget;
}

TNoticeToast::TNoticeToast(const QString& markup, int lifetimeMs)
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_markup(markup), m_lifetimeMs(lifetimeMs)
{
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QFrame#notice { background: #31363d; border: 1px solid "
                                 "#4a9fd8; border-radius: 6px; } QLabel { color: #e8eaed; }"));
    m_label = new QLabel(MessageMarkup(markup), this);
    m_label->setObjectName(QStringLiteral("noticeText"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setFixedWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 8);
    layout->addWidget(m_label);
    adjustSize();
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_life = new QTimer(this);
    m_life->setSingleShot(true);
    connect(m_life, &QTimer::timeout, this, &TNoticeToast::fadeOut);
}

bool TNoticeToast::Renew()
{
    if (m_fadingOut)
        return false;
    m_life->start(m_lifetimeMs);
    return true;
}

QString TNoticeToast::Markup() const
{
    return m_markup;
}

void TNoticeToast::Start()
{
    setWindowOpacity(0.0);
    show();
    m_fade->setDuration(kFadeInMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(kNoticeOpacity / 255.0);
    m_fade->start();
    m_life->start(m_lifetimeMs);
}

void TNoticeToast::mousePressEvent(QMouseEvent*)
{
    fadeOut();
}

void TNoticeToast::fadeOut()
{
    if (m_fadingOut)
        return;
    m_fadingOut = true;
    m_fade->stop();
    m_fade->setDuration(kFadeOutMs);
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        emit Finished(this);
        close();
    });
    m_fade->start();
}

TNoticeBox::TNoticeBox(int lifetimeMs) : m_lifetimeMs(lifetimeMs) {}

TNoticeBox::~TNoticeBox()
{
    for (const auto& toast : m_toasts)
        delete toast.data();
}

void TNoticeBox::Show(const QString& title, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString markup = NoticeMarkup(title, text);
    for (TNoticeToast* shown : Toasts())
        if (shown->Markup() == markup && shown->Renew())
            return;
    auto* toast = new TNoticeToast(markup, m_lifetimeMs);
    connect(toast, &TNoticeToast::Finished, this, &TNoticeBox::remove);
    m_toasts.append(toast);
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    restack();
    toast->Start();
}

// The window's own stacking happens after its event: the cards go up once it is done.
bool TNoticeBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::ZOrderChange && type != QEvent::WindowActivate)
        return false;
    const auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || qobject_cast<const TNoticeToast*>(window) ||
        m_raisePending)
        return false;
    m_raisePending = true;
    QTimer::singleShot(0, this, &TNoticeBox::raiseToasts);
    return false;
}

void TNoticeBox::raiseToasts()
{
    m_raisePending = false;
    for (TNoticeToast* toast : Toasts())
        toast->raise();
}

QList<TNoticeToast*> TNoticeBox::Toasts() const
{
    QList<TNoticeToast*> toasts;
    for (const auto& toast : m_toasts) {
        if (toast)
            toasts.append(toast.data());
    }
    return toasts;
}

void TNoticeBox::remove(TNoticeToast* toast)
{
    m_toasts.removeIf([toast](const QPointer<TNoticeToast>& t) { return !t || t == toast; });
    if (m_toasts.isEmpty() && m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    restack();
}

void TNoticeBox::restack()
{
    const QList<TNoticeToast*> toasts = Toasts();
    QList<QSize> sizes;
    for (TNoticeToast* toast : toasts)
        sizes.append(toast->size());
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 720);
    if (noticeAnchor() && noticeAnchor()->isVisible())
        area = QRect(noticeAnchor()->mapToGlobal(QPoint(0, 0)), noticeAnchor()->size());
    const QList<QPoint> positions = StackNoticePositions(area, sizes, kGap);
    for (int i = 0; i < toasts.size(); ++i)
        toasts[i]->move(positions[i]);
}
