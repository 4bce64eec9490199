// The ruler's wiring: buttons, events, pointer input, the marker menu. Painting lives in
// TimeLineTimerPaint.cpp.

#include "timeline/gui/TimeLineTimer.h"

#include "widgets/TextInputDialog.h"

#include "core/Messages.h"
#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLineGlyphs.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The button presses its action, so a click and the accessible "Press" both trigger it.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& hint, TTimeLineGlyph g)
{
    auto* b = new QToolButton(parent);
    auto* action = new QAction(TimeLineIcon(g), hint, b);
    b->setDefaultAction(action);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIconSize(QSize(12, 12));
    b->setFixedSize(20, 20);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

constexpr int kCursorTop = 15;
constexpr int kMarkerTop = 31;

} // namespace

TTimeLineTimer::TTimeLineTimer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeLineTimer"));
    setAccessibleName(tr("Oś czasu"));
    setFixedHeight(kHeight);
    setMouseTracking(true);
    m_back = makeButton(this, "btBack", tr("Przewiń wstecz"), TTimeLineGlyph::ArrowLeft);
    m_forward = makeButton(this, "btForward", tr("Przewiń naprzód"), TTimeLineGlyph::ArrowRight);
    m_addIndicator =
        makeButton(this, "btAddIndicator", tr("Dodaj znacznik"), TTimeLineGlyph::ArrowUp);
    connect(m_back->defaultAction(), &QAction::triggered, this, [this] { m_ruler.ScrollBack(); });
    connect(m_forward->defaultAction(), &QAction::triggered, this,
            [this] { m_ruler.ScrollForward(); });
    connect(m_addIndicator->defaultAction(), &QAction::triggered, this,
            [this] { m_ruler.UserAddIndicator(); });
    buildMarkerMenu();
    connect(&m_autoscroll, &QTimer::timeout, this, [this] { m_ruler.AutoscrollTick(); });
    bindRuler();
}

void TTimeLineTimer::bindRuler()
{
    m_ruler.OnRangeChange = [this](int64_t from, int64_t to) {
        if (OnRangeChange)
            OnRangeChange(this, from, to);
    };
    const auto forward = [this](std::function<void(TTimeLineTimer*, int64_t)>& event) {
        return [this, &event](int64_t t) {
            if (event)
                event(this, t);
        };
    };
    m_ruler.OnTimeChange = forward(OnTimeChange);
    m_ruler.OnTimeChanging = forward(OnTimeChanging);
    m_ruler.OnTimeChangeOuter = forward(OnTimeChangeOuter);
    m_ruler.OnTimeMaxChange = forward(OnTimeMaxChange);
    m_ruler.OnViewChange = [this] {
        placeTicker();
        update();
    };
    m_ruler.OnIndicatorAdd = [this](const TIndicator& i) {
        if (OnIndicatorAdd)
            OnIndicatorAdd(this, i);
        else
            m_ruler.AddIndicator(i.Desc, i.Time, i.Color);
    };
    m_ruler.OnIndicatorChange = [this](int index, const TIndicator& changed) {
        if (OnIndicatorChange) {
            OnIndicatorChange(this, index, changed);
            return;
        }
        TIndicatorList list = m_ruler.Indicators();
        list[size_t(index)] = changed;
        m_ruler.SetIndicators(list);
    };
    m_ruler.OnIndicatorDelete = [this](int index) {
        if (OnIndicatorDelete) {
            OnIndicatorDelete(this, index);
            return;
        }
        TIndicatorList list = m_ruler.Indicators();
        list.erase(list.begin() + index);
        m_ruler.SetIndicators(list);
    };
}

void TTimeLineTimer::CreateCursor()
{
    m_ruler.CreateCursor();
}

void TTimeLineTimer::SetTicker(QWidget* ticker)
{
    m_ticker = ticker;
    placeTicker();
}

void TTimeLineTimer::SetTickerOffset(int offset)
{
    m_tickerOffset = offset;
    placeTicker();
}

void TTimeLineTimer::ShowTicker(bool show)
{
    m_tickerShown = show;
    if (m_ticker)
        m_ticker->setVisible(show);
}

void TTimeLineTimer::placeTicker()
{
    if (m_ticker)
        m_ticker->move(m_ruler.CursorLeft() + m_tickerOffset, m_ticker->y());
}

void TTimeLineTimer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
    m_ruler.SetWidth(width());
    if (m_pendingFit && isVisible()) {
        const auto [from, to] = *m_pendingFit;
        m_pendingFit.reset();
        m_ruler.ZoomToFit(from, to);
    }
}

void TTimeLineTimer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pendingFit) {
        // Laid out by now when the window was shown at its size; a later resize fits again.
        const auto [from, to] = *m_pendingFit;
        syncWidth();
        m_ruler.ZoomToFit(from, to);
    }
}

void TTimeLineTimer::ZoomToFit(int64_t from, int64_t to)
{
    if (!isVisible()) {
        m_pendingFit = {from, to};
        return;
    }
    m_pendingFit.reset();
    syncWidth();
    m_ruler.ZoomToFit(from, to);
}

void TTimeLineTimer::placeButtons()
{
    m_back->move(3, 42);
    m_forward->move(width() - 4 - m_forward->width(), 42);
    m_addIndicator->move(m_forward->x() - 4 - m_addIndicator->width(), 42);
}

bool TTimeLineTimer::overCursor(const QPoint& pos) const
{
    const int left = m_ruler.CursorLeft();
    return m_ruler.HasCursor() && pos.y() >= kCursorTop &&
           pos.y() < kCursorTop + TTimeRuler::kCursorWidth && pos.x() >= left &&
           pos.x() < left + TTimeRuler::kCursorWidth;
}

void TTimeLineTimer::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastX = int(event->globalPosition().x());
    if (overCursor(pos)) {
        if (m_ticker)
            m_ticker->hide();
        m_ruler.BeginCursorDrag();
        return;
    }
    const int marker = pos.y() >= kMarkerTop ? m_ruler.IndicatorAtX(pos.x()) : -1;
    if (marker < 0 || pos.y() >= kMarkerTop + TTimeRuler::kMarkerWidth)
        return;
    if (event->button() == Qt::RightButton) {
        openMarkerMenu(marker, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        if (m_ticker)
            m_ticker->hide();
        m_ruler.BeginMarkerDrag(marker);
    }
}

void TTimeLineTimer::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->globalPosition().x());
    const int dx = x - m_lastX;
    if (m_ruler.CursorDragging()) {
        setCursor(Qt::SizeHorCursor);
        m_lastX = x;
        const int interval = m_ruler.MoveCursorDrag(dx);
        if (interval > 0) {
            m_autoscroll.setInterval(interval);
            if (!m_autoscroll.isActive())
                m_autoscroll.start();
        } else {
            m_autoscroll.stop();
        }
    } else if (m_ruler.DraggedMarker() >= 0) {
        m_lastX = x;
        m_ruler.MoveMarkerDrag(dx);
    } else {
        setCursor(overCursor(event->position().toPoint()) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

void TTimeLineTimer::mouseReleaseEvent(QMouseEvent*)
{
    if (m_ruler.CursorDragging()) {
        unsetCursor();
        m_autoscroll.stop();
        m_ruler.EndCursorDrag();
    } else if (m_ruler.DraggedMarker() >= 0) {
        m_ruler.EndMarkerDrag();
    } else {
        return;
    }
    if (m_ticker)
        m_ticker->setVisible(m_tickerShown);
    placeTicker();
}

void TTimeLineTimer::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || overCursor(pos))
        return;
    const int marker = pos.y() >= kMarkerTop ? m_ruler.IndicatorAtX(pos.x()) : -1;
    if (marker >= 0)
        m_ruler.ChangeTime(m_ruler.XToTime(m_ruler.MarkerLeft(marker) + TTimeRuler::kMarkerTip));
    else
        m_ruler.ChangeTime(m_ruler.XToTime(pos.x()));
}

void TTimeLineTimer::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_ruler.CursorDragging())
        unsetCursor();
}

void TTimeLineTimer::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return QWidget::wheelEvent(event);
    syncWidth();
    if (event->modifiers() & Qt::ControlModifier)
        m_ruler.ZoomAround(int64_t(event->position().x()), delta > 0);
    else
        m_ruler.WheelScroll(delta);
    event->accept();
}

// The menu acts on its entries' triggered, so the accessible "Press" works as a click does;
// the marker it was opened on is remembered until then.
void TTimeLineTimer::buildMarkerMenu()
{
    m_markerMenu = new QMenu(this);
    m_markerMenu->setObjectName(QStringLiteral("pmIndicator"));
    const auto entry = [this](const QString& text, const char* name,
                              void (TTimeLineTimer::*act)()) {
        QAction* action = m_markerMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, act);
        return action;
    };
    entry(tr("Opis"), "miIndicatorDesc", &TTimeLineTimer::editMarkerDesc);
    entry(tr("Kolor"), "miIndicatorColor", &TTimeLineTimer::editMarkerColor);
    m_markerMenu->addSeparator();
    entry(tr("Usuń"), "miIndicatorDelete", &TTimeLineTimer::deleteMarker);
}

void TTimeLineTimer::openMarkerMenu(int index, const QPoint& globalPos)
{
    m_menuMarker = index;
    m_markerMenu->popup(globalPos);
}

void TTimeLineTimer::editMarkerDesc()
{
    if (m_menuMarker < 0 || m_menuMarker >= m_ruler.IndicatorCount())
        return;
    const int index = m_menuMarker;
    TIndicator indicator = m_ruler.GetIndicator(index);
    const std::optional<QString> text =
        AskText(this, tr("Znacznik"), tr("Zmiana opisu"), tr("Opis:"), indicator.Desc);
    if (text && index < m_ruler.IndicatorCount()) {
        indicator.Desc = text->trimmed();
        m_ruler.UserChangeIndicator(index, indicator);
    }
}

void TTimeLineTimer::editMarkerColor()
{
    if (m_menuMarker < 0 || m_menuMarker >= m_ruler.IndicatorCount())
        return;
    const int index = m_menuMarker;
    TIndicator indicator = m_ruler.GetIndicator(index);
    const QColor c = QColorDialog::getColor(ColorFromBgr(indicator.Color), this, tr("Kolor"));
    if (c.isValid() && index < m_ruler.IndicatorCount()) {
        indicator.Color = TimeLineColors::ToBgr(c);
        m_ruler.UserChangeIndicator(index, indicator);
    }
}

void TTimeLineTimer::deleteMarker()
{
    const int index = m_menuMarker;
    if (index >= 0 && index < m_ruler.IndicatorCount() &&
        AskYesNo(tr("Znacznik"), tr("Potwierdź usunięcie znacznika")))
        m_ruler.UserDeleteIndicator(index);
}
