#pragma once
// One effect track: a header strip (title, lock, mute, live value, collapse) over a body on
// which the track paints all its sections itself (picture, curve, name, channel); there is no
// widget per section, so thousands of sections stay smooth. Sections are moved and resized
// with the mouse (TSectionDrag), their edges snapping to the ruler's indicators.
//
// The track shows data it is given (LoadFromData / SetData) and keeps its view apart (range,
// time, selection, the drag in progress). Each edit the operator makes is reported through its
// event when one is assigned, and the host feeds the new data back with SetData; without a
// handler the track applies the edit itself. OnSectionValueChange, OnMakeCopy, OnDelete,
// OnAddNew and OnSectionEdit are requests only and never change the track.

#include "scenario/TimeLineTypes.h"
#include "timeline/SectionDrag.h"
#include "timeline/TrackScale.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;
class QToolButton;

class TTimeLinePanel : public QWidget
{
public:
    static constexpr int kHeaderHeight = 20;
    static constexpr int kDefaultHeight = 84;
    static constexpr int kMinHeight = 41;

    explicit TTimeLinePanel(QWidget* parent = nullptr);
    ~TTimeLinePanel() override;

    // Requests and reports to the host.
    std::function<void(TTimeLinePanel*, int index, const TTimeLineSection&)> OnSectionEdit;
    std::function<void(TTimeLinePanel*, int index, const TTimeLineSection&, const QImage& image,
                       int32_t value)>
        OnSectionValueChange;
    std::function<void(TTimeLinePanel*)> OnDelete; // after "Potwierdź usunięcie ścieżki efektów"
    std::function<void(TTimeLinePanel*)> OnMakeCopy;             // "Duplikuj"
    std::function<void(TTimeLinePanel*, int64_t time)> OnAddNew; // "Dodaj efekt"
    // Edits (applied by the track itself when unassigned).
    std::function<void(TTimeLinePanel*, bool mute)> OnMute;
    std::function<void(TTimeLinePanel*, bool lock)> OnLock;
    std::function<void(TTimeLinePanel*, bool collapsed)> OnCollapse;
    std::function<void(TTimeLinePanel*, const QString& caption)> OnCaptionChange;
    std::function<void(TTimeLinePanel*, int height)> OnHeightChange; // at the end of a drag
    // A section moved or resized (only when its times really changed).
    std::function<void(TTimeLinePanel*, int index, const TTimeLineSection& changed)>
        OnSectionChange;
    std::function<void(TTimeLinePanel*, int index)> OnSectionDelete; // after confirmation
    std::function<void(TTimeLinePanel*, int index)> OnSectionDuplicate;

    // Data.
    void LoadFromData(const TTimeLinePanelData& data); // clears Modified
    void SetData(const TTimeLinePanelData& data);      // the host's re-feed after an edit
    TTimeLinePanelData GetData() const { return m_data; }
    QString Caption() const { return m_data.Caption; }
    void SetCaption(const QString& caption);
    bool Lock() const { return m_data.Lock; }
    void SetLock(bool lock);
    bool Mute() const { return m_data.Mute; }
    void SetMute(bool mute);
    bool Collapsed() const { return m_data.Collapsed; }
    void SetCollapsed(bool collapsed);
    int ExpandedHeight() const { return m_data.Height; }
    void SetExpandedHeight(int height);
    int SectionCount() const { return int(m_data.Sections.size()); }
    TTimeLineSection GetSection(int index) const;
    // The picture the track draws for the section (and hands to OnSectionValueChange); null
    // when it has none or it cannot be read.
    QImage SectionPicture(int index);
    void AddSection(const TTimeLineSection& section);
    void ReplaceSection(int index, const TTimeLineSection& section);
    void DeleteSection(int index);
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // View.
    void SetRange(int64_t timeFrom, int64_t timeTo);
    int64_t TimeFrom() const { return m_timeFrom; }
    int64_t TimeTo() const { return m_timeTo; }
    void SetTime(int64_t t);
    int64_t Time() const { return m_time; }
    void SetTimeMax(int64_t t) { m_timeMax = t; }
    int64_t TimeMax() const { return m_timeMax; }
    void SetRuler(TTimeLineTimer* ruler) { m_ruler = ruler; }
    TTimeLineTimer* Ruler() const { return m_ruler; }
    bool Selected() const { return m_selected; }
    void SetSelected(bool selected);
    int PressedSection() const { return m_pressed; } // the section drawn highlighted, or -1
    int64_t TimeToX(int64_t t) const { return scale().TimeToX(t); }
    int64_t XToTime(int64_t x) const { return scale().XToTime(x); }
    int64_t SectionValue(int index) const;
    QString ValueText() const;
    void BeginUpdate() { m_updating = true; }
    void EndUpdate();
    void Refresh();
    void UpdateValues();

    // The section box at index in body coordinates (what is painted), empty when off screen.
    QRect SectionRect(int index) const;
    int SectionAt(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TTrackScale scale() const;
    void dataChanged();
    void applyHeaderLook();
    void applyHeight();
    void rearrangeContainer();
    void selectFromUser();
    const QImage& pictureFor(const TTimeLineSection& section);
    void openSectionMenu(int index, const QPoint& globalPos);
    void openBodyMenu(int64_t time, const QPoint& globalPos);
    void openHeaderMenu(const QPoint& globalPos);
    void userToggleLock();
    void userToggleMute();
    void userToggleCollapsed();
    void userEditCaption();
    void commitSectionDrag();
    void paintSection(QPainter& p, int index, const TTimeLineSection& s, const QRect& box);
    int bodyHeight() const;
    std::vector<int> visibleSections() const;
    void sectionsChanged();

    TTimeLinePanelData m_data;
    std::vector<int64_t> m_values;
    // Section indexes ordered by start and the longest section, so painting finds the visible
    // ones without visiting every section; rebuilt after the sections change.
    mutable std::vector<int> m_byStart;
    mutable int64_t m_longest = 0;
    mutable bool m_byStartValid = false;
    QHash<QString, QImage> m_pictures;
    bool m_modified = false;
    bool m_updating = false;

    int64_t m_timeFrom = 0;
    int64_t m_timeTo = 10000;
    int64_t m_time = 0;
    int64_t m_timeMax = 0;
    QPointer<TTimeLineTimer> m_ruler;
    bool m_selected = false;
    int m_pressed = -1;
    QString m_valueText;

    std::unique_ptr<TSectionDrag> m_drag;
    bool m_heightDrag = false;
    int m_dragHeight = 0;
    int m_lastX = 0; // global pointer position of the drag in progress
    int m_lastY = 0;

    QLabel* m_title = nullptr;
    QLabel* m_value = nullptr;
    QToolButton* m_lock = nullptr;
    QToolButton* m_mute = nullptr;
    QToolButton* m_collapse = nullptr;
};
