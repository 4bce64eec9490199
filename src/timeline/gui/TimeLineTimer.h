#pragma once
// The time ruler above the effect tracks: ticks with time labels, the film's end, the time
// cursor (dragged with autoscroll near the edges), the indicators as coloured markers with
// their descriptions, and the back, forward and add-indicator buttons. All decisions live in
// TTimeRuler; this widget turns pointer input into its calls and paints its state.
//
// Events are raised only when assigned. The operator's indicator edits (add, move, description,
// colour, delete) go to OnIndicatorAdd / OnIndicatorChange / OnIndicatorDelete when assigned,
// and the host feeds the new list back with SetIndicators; unassigned, the ruler applies them
// itself. The view (range, zoom, cursor) is the ruler's own and never part of the data.

#include "scenario/TimeLineTypes.h"
#include "timeline/TimeRuler.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QMenu;
class QToolButton;

class TTimeLineTimer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 66;

    explicit TTimeLineTimer(QWidget* parent = nullptr);

    std::function<void(TTimeLineTimer*, int64_t timeFrom, int64_t timeTo)> OnRangeChange;
    std::function<void(TTimeLineTimer*, int64_t)> OnTimeChange;
    std::function<void(TTimeLineTimer*, int64_t)> OnTimeChanging;
    std::function<void(TTimeLineTimer*, int64_t)> OnTimeChangeOuter;
    std::function<void(TTimeLineTimer*, int64_t)> OnTimeMaxChange;
    std::function<void(TTimeLineTimer*, const TIndicator&)> OnIndicatorAdd;
    std::function<void(TTimeLineTimer*, int index, const TIndicator& changed)> OnIndicatorChange;
    std::function<void(TTimeLineTimer*, int index)> OnIndicatorDelete;

    void CreateCursor();
    // The host's one-pixel line across the tracks; its left is the cursor's left + offset.
    void SetTicker(QWidget* ticker);
    void SetTickerOffset(int offset);
    void ShowTicker(bool show);

    int64_t Time() const { return m_ruler.Time(); }
    void SetTime(int64_t t)
    {
        syncWidth();
        m_ruler.SetTime(t);
    }
    void ChangeTime(int64_t t)
    {
        syncWidth();
        m_ruler.ChangeTime(t);
    }
    int64_t TimeMax() const { return m_ruler.TimeMax(); }
    void SetTimeMax(int64_t t)
    {
        syncWidth();
        m_ruler.SetTimeMax(t);
    }
    int64_t TimeFrom() const { return m_ruler.TimeFrom(); }
    int64_t TimeTo() const { return m_ruler.TimeTo(); }
    void SetTimeFrom(int64_t t)
    {
        syncWidth();
        m_ruler.SetTimeFrom(t);
    }
    void ZoomIn()
    {
        syncWidth();
        m_ruler.ZoomIn();
    }
    void ZoomOut()
    {
        syncWidth();
        m_ruler.ZoomOut();
    }
    void ScrollBack()
    {
        syncWidth();
        m_ruler.ScrollBack();
    }
    void ScrollForward()
    {
        syncWidth();
        m_ruler.ScrollForward();
    }
    // x in the ruler's (and every track's) coordinates.
    // Before the ruler is shown its width is not yet its own: the fit waits for the first
    // resize after showing.
    void ZoomToFit(int64_t from, int64_t to);
    void ZoomAround(int64_t x, bool in)
    {
        syncWidth();
        m_ruler.ZoomAround(x, in);
    }
    void WheelScroll(int angleDelta)
    {
        syncWidth();
        m_ruler.WheelScroll(angleDelta);
    }
    bool Snap(int64_t& t, int64_t ownStart = -1, int64_t ownEnd = -1)
    {
        return m_ruler.Snap(t, ownStart, ownEnd);
    }
    int64_t SnapGuide() const { return m_ruler.SnapGuide(); }
    bool SnapToTargets() const { return m_ruler.SnapToTargets; }
    void SetSnapToTargets(bool on) { m_ruler.SnapToTargets = on; }
    void SetSnapEdges(std::function<std::vector<int64_t>()> edges)
    {
        m_ruler.SnapEdges = std::move(edges);
    }
    void SetFrameDuration(double ms) { m_ruler.FrameDuration = ms; }
    void GoToStart() { m_ruler.GoToStart(); }
    void GoToEnd() { m_ruler.GoToEnd(); }
    void GoToPrevIndicator() { m_ruler.GoToPrevIndicator(); }
    void GoToNextIndicator() { m_ruler.GoToNextIndicator(); }
    int64_t TimeToX(int64_t t) const { return m_ruler.TimeToX(t); }
    int64_t XToTime(int64_t x) const { return m_ruler.XToTime(x); }

    bool AddIndicator(const QString& desc, int64_t t, int32_t color = kDefaultIndicatorColor)
    {
        return m_ruler.AddIndicator(desc, t, color);
    }
    void SetIndicators(const TIndicatorList& list) { m_ruler.SetIndicators(list); }
    const TIndicatorList& Indicators() const { return m_ruler.Indicators(); }
    int IndicatorCount() const { return m_ruler.IndicatorCount(); }
    TIndicator GetIndicator(int index) const { return m_ruler.GetIndicator(index); }
    bool SnapToIndicator(int64_t& t) { return m_ruler.SnapToIndicator(t); }
    void RestoreIndicatorColors() { m_ruler.RestoreIndicatorColors(); }
    bool SnapToIndicators() const { return m_ruler.SnapToIndicators; }
    void SetSnapToIndicators(bool on) { m_ruler.SnapToIndicators = on; }
    bool Modified() const { return m_ruler.Modified; }
    void SetModified(bool modified) { m_ruler.Modified = modified; }

    const TTimeRuler& Ruler() const { return m_ruler; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bindRuler();
    // A hidden widget gets its resize event only when shown; the scale needs the width now.
    void syncWidth()
    {
        if (m_ruler.Width() != width())
            m_ruler.SetWidth(width());
    }
    void placeButtons();
    void placeTicker();
    void buildMarkerMenu();
    void openMarkerMenu(int index, const QPoint& globalPos);
    void editMarkerDesc();
    void editMarkerColor();
    void deleteMarker();
    bool overCursor(const QPoint& pos) const;

    TTimeRuler m_ruler;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_addIndicator = nullptr;
    QPointer<QWidget> m_ticker;
    int m_tickerOffset = 13;
    bool m_tickerShown = true;
    QTimer m_autoscroll;
    int m_lastX = 0; // global pointer x of the drag in progress
    QMenu* m_markerMenu = nullptr;
    int m_menuMarker = -1; // the marker the menu was opened on
    std::optional<std::pair<int64_t, int64_t>> m_pendingFit;
};
