#pragma once
// One effect track: a header strip (title, lock, mute, live value, collapse) over a body on
// which the track paints all its sections itself (picture, curve, name, channel); there is no
// widget per section, so thousands of sections stay smooth. Sections are moved and resized
// with the mouse (TSectionDrag), their edges snapping to the ruler's indicators.
//
// The track shows one entry of a track list it reads and never writes (SetSource): the
// editor's document, or whatever list a test or benchmark holds. What it keeps itself is
// view state only: range, time, selection, the values last shown and the gesture in
// progress. Every edit of the operator's is reported through its event, and nothing else
// happens until the owner of the list has changed it (or not) and calls Reload; what may be
// started at all is asked of TTrackRules. OnSectionValueChange, OnMakeCopy, OnDelete,
// OnAddNew and OnSectionEdit are requests and reports as well.

#include "scenario/ChannelMap.h"
#include "scenario/TimeLineTypes.h"
#include "timeline/SectionDrag.h"
#include "timeline/SectionSelection.h"
#include "timeline/TrackRules.h"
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

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QToolButton;

// What the accessible actions of a section do (TrackAccessible.h).
enum class TSectionAction
{
    Select,
    Edit,
    Delete,
};

// What a key pressed in the focused track asks for.
enum class TTrackKey
{
    SelectAll,      // Ctrl+A
    ClearSelection, // Esc
    Delete,         // Delete
    NudgeBack,      // Left: one grid step
    NudgeForward,   // Right
    NudgeBackFine,  // Shift+Left: one pixel's time
    NudgeForwardFine,
    Edit,  // Enter on the focused section
    Cut,   // the section menu's "Wytnij"
    Copy,  // "Kopiuj"
    Paste, // "Wklej" of the section and body menus
};

class TTimeLinePanel : public QWidget
{
    Q_OBJECT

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
    std::function<void(TTimeLinePanel*, bool mute)> OnMute;
    std::function<void(TTimeLinePanel*, bool lock)> OnLock;
    std::function<void(TTimeLinePanel*, bool collapsed)> OnCollapse;
    // "Tytuł" confirmed, with the text as typed.
    std::function<void(TTimeLinePanel*, const QString& caption)> OnCaptionChange;
    std::function<void(TTimeLinePanel*, int height)> OnHeightChange; // at the end of a drag
    // A section moved or resized (only when its times really changed).
    std::function<void(TTimeLinePanel*, int index, const TTimeLineSection& changed)>
        OnSectionChange;
    std::function<void(TTimeLinePanel*, int index)> OnSectionDelete; // after confirmation
    std::function<void(TTimeLinePanel*, int index)> OnSectionDuplicate;
    // Selection gestures: a section pressed (before any drag it starts), and the keys of the
    // focused track (TimeLinePanelKeys.cpp).
    std::function<void(TTimeLinePanel*, int index, TSelectGesture)> OnSectionClick;
    std::function<void(TTimeLinePanel*, TTrackKey)> OnKey;

    // The sections drawn selected: those of this track's entry in the selection (not owned;
    // none by default).
    void SetSelection(const TSectionSelection* selection);
    // The names of the channels in the labels (not owned; none by default: "DMX n").
    void SetChannelMap(const TChannelMap* map);
    // The sections drawn as competing with another for a channel (ascending indexes).
    void SetConflicts(std::vector<int> sections);
    bool IsSectionInConflict(int index) const;
    bool IsSectionSelected(int index) const;
    // The section the keyboard is on (Tab, Shift+Tab), -1 for none.
    int FocusedSection() const { return m_focusSection; }
    void SetFocusedSection(int index);
    // For the accessible children: the sections shown (list order), what one is called
    // ("Efekt, DMX 5, początek 00:00:10.000, długość 4.000 s") and its actions.
    std::vector<int> ShownSections() const { return visibleSections(); }
    QString SectionDescription(int index) const;
    void DoSectionAction(int index, TSectionAction action);

    // The track shown: entry index of tracks, which must outlive the track or be replaced
    // first. Without one (or with the index outside the list) an empty track is shown.
    void SetSource(const TTimeLinePanelDataList* tracks, int index);
    // The same entry now stands at index (a track before it came or went): nothing to re-read.
    void SetSourceIndex(int index) { m_index = index; }
    int SourceIndex() const { return m_index; }
    // The entry changed: shown anew, and every value that differs from the one last shown is
    // reported; a drag in progress ends.
    void Reload();
    const TTimeLinePanelData& Data() const;
    int SectionCount() const { return int(Data().Sections.size()); }
    TTimeLineSection GetSection(int index) const;
    // The picture the track draws for the section (and hands to OnSectionValueChange); null
    // when it has none or it cannot be read.
    QImage SectionPicture(int index);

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
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TTrackScale scale() const;
    TTrackRules rules() const { return TTrackRules(Data()); }
    void applyHeaderLook();
    void applyHeight();
    void rearrangeContainer();
    void selectFromUser();
    const QImage& pictureFor(const TTimeLineSection& section);
    void buildMenus();
    void openSectionMenu(int index, const QPoint& globalPos);
    void editSection(int index);
    void deleteSection(int index);
    void deleteTrack();
    void userToggleLock(bool lock);
    void userToggleMute(bool mute);
    void userToggleCollapsed(bool collapsed);
    void userEditCaption();
    void commitSectionDrag();
    void paintSection(QPainter& p, int index, const TTimeLineSection& s, const QRect& box);
    int bodyHeight() const;
    bool moveSectionFocus(bool next);
    class TTimeLineGroup* group() const;
    std::vector<int> visibleSections() const;

    const TTimeLinePanelDataList* m_tracks = nullptr;
    int m_index = -1;
    std::vector<int64_t> m_values;
    // Section indexes ordered by start and the longest section, so painting finds the visible
    // ones without visiting every section; rebuilt after every Reload.
    mutable std::vector<int> m_byStart;
    mutable int64_t m_longest = 0;
    mutable bool m_byStartValid = false;
    QHash<QString, QImage> m_pictures;
    bool m_updating = false;

    int64_t m_timeFrom = 0;
    int64_t m_timeTo = 10000;
    int64_t m_time = 0;
    int64_t m_timeMax = 0;
    QPointer<TTimeLineTimer> m_ruler;
    bool m_selected = false;
    int m_pressed = -1;
    const TSectionSelection* m_selection = nullptr;
    const TChannelMap* m_channelMap = nullptr;
    std::vector<int> m_conflicts; // ascending
    int m_focusSection = -1;
    bool m_band = false; // a rubber band started on this track's body
    // A plain press on a section already selected keeps the selection for a drag; the press
    // selects that one alone only when it ends without one.
    int m_clickOnRelease = -1;

    std::unique_ptr<TSectionDrag> m_drag;
    bool m_heightDrag = false;
    int m_dragHeight = 0;
    int m_lastX = 0; // global pointer position of the drag in progress
    int m_lastY = 0;
    int m_menuSection = -1; // the section the section menu was opened on
    int64_t m_menuTime = 0; // the time under the pointer when the body menu opened

    QLabel* m_title = nullptr;
    QLabel* m_value = nullptr;
    QToolButton* m_lock = nullptr;
    QToolButton* m_mute = nullptr;
    QToolButton* m_collapse = nullptr;
    QMenu* m_headerMenu = nullptr;
    QMenu* m_bodyMenu = nullptr;
    QMenu* m_sectionMenu = nullptr;
    QAction* m_sectionEdit = nullptr;
    QAction* m_sectionDuplicate = nullptr;
    QAction* m_sectionDelete = nullptr;
    QAction* m_sectionCut = nullptr;
    QAction* m_sectionCopy = nullptr;
};
