// The track's header, its source and view state, and its values. Pointer input and menus
// live in TimeLinePanelMouse.cpp, painting in TimeLinePanelPaint.cpp.

#include "timeline/gui/TimeLinePanel.h"

#include "timeline/TrackValues.h"
#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLineGlyphs.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"
#include "timeline/gui/TrackAccessible.h"
#include "widgets/PictureFile.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <numeric>

namespace {

QToolButton* headerButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setCheckable(true);
    b->setFixedSize(30, 18);
    b->setIconSize(QSize(14, 14));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void setButtonLook(QToolButton* b, TTimeLineGlyph glyph, bool active)
{
    b->setIcon(TimeLineIcon(glyph));
    b->setStyleSheet(active ? QStringLiteral("QToolButton { background: #880000; border: 1px "
                                             "solid #b03030; border-radius: 3px; }")
                            : QStringLiteral("QToolButton { background: #3a4048; border: 1px "
                                             "solid #4d555f; border-radius: 3px; }"
                                             "QToolButton:hover { border-color: #4a9fd8; }"));
}

QLabel* headerLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// What a track without a source shows.
const TTimeLinePanelData& noTrack()
{
    static const TTimeLinePanelData track = [] {
        TTimeLinePanelData t;
        t.Caption = QStringLiteral("TimeLine");
        t.Height = TTimeLinePanel::kDefaultHeight;
        return t;
    }();
    return track;
}

} // namespace

TTimeLinePanel::TTimeLinePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeLinePanel"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    InstallTrackAccessible();
    m_title = headerLabel(this, "lblCaption");
    m_title->setGeometry(4, 0, 120, kHeaderHeight);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_lock = headerButton(this, "btLock", tr("Włącz/wyłącz edycję"));
    m_lock->move(128, 1);
    m_mute = headerButton(this, "btMute", tr("Włącz/wyłącz sterowanie"));
    m_mute->move(162, 1);
    m_value = headerLabel(this, "lblValue");
    m_value->setGeometry(202, 1, 130, 18);
    m_collapse = headerButton(this, "btCollapse", tr("Zwiń/rozwiń ścieżkę"));
    connect(m_lock, &QToolButton::toggled, this, [this](bool on) { userToggleLock(on); });
    connect(m_mute, &QToolButton::toggled, this, [this](bool on) { userToggleMute(on); });
    connect(m_collapse, &QToolButton::toggled, this, [this](bool on) { userToggleCollapsed(on); });
    buildMenus();
    applyHeaderLook();
    applyHeight();
}

TTimeLinePanel::~TTimeLinePanel() = default;

TTrackScale TTimeLinePanel::scale() const
{
    return TTrackScale(m_timeFrom, m_timeTo, width());
}

int TTimeLinePanel::bodyHeight() const
{
    return height() - kHeaderHeight - 1;
}

void TTimeLinePanel::SetSource(const TTimeLinePanelDataList* tracks, int index)
{
    m_tracks = tracks;
    m_index = index;
    m_values.clear();
    Reload();
}

const TTimeLinePanelData& TTimeLinePanel::Data() const
{
    if (!m_tracks || m_index < 0 || m_index >= int(m_tracks->size()))
        return noTrack();
    return (*m_tracks)[size_t(m_index)];
}

void TTimeLinePanel::Reload()
{
    if (m_drag && m_ruler) {
        m_ruler->RestoreIndicatorColors();
        m_ruler->ShowTicker(true);
    }
    m_drag.reset();
    m_heightDrag = false;
    // With as many sections as before, each value is compared with the one last shown at its
    // place (a move, an edit, a mute); otherwise every section starts from 0.
    if (m_values.size() != Data().Sections.size())
        m_values.assign(Data().Sections.size(), 0);
    m_byStartValid = false;
    if (m_pressed >= SectionCount())
        m_pressed = -1;
    if (m_focusSection >= SectionCount())
        m_focusSection = -1;
    applyHeaderLook();
    applyHeight();
    Refresh();
}

// The buttons show the track's state; a toggle of the operator's is only a report, so they
// are set back to it after every report.
void TTimeLinePanel::applyHeaderLook()
{
    const TTimeLinePanelData& data = Data();
    m_title->setText(
        m_title->fontMetrics().elidedText(data.Caption, Qt::ElideRight, m_title->width()));
    m_title->setToolTip(data.Caption);
    setAccessibleName(data.Caption);
    const QSignalBlocker lock(m_lock), mute(m_mute), collapse(m_collapse);
    m_lock->setChecked(data.Lock);
    m_mute->setChecked(data.Mute);
    m_collapse->setChecked(data.Collapsed);
    setButtonLook(m_lock, data.Lock ? TTimeLineGlyph::Pause : TTimeLineGlyph::Record, data.Lock);
    setButtonLook(m_mute, data.Mute ? TTimeLineGlyph::SpeakerMuted : TTimeLineGlyph::Speaker,
                  data.Mute);
    setButtonLook(m_collapse, data.Collapsed ? TTimeLineGlyph::ArrowDown : TTimeLineGlyph::ArrowUp,
                  false);
}

void TTimeLinePanel::applyHeight()
{
    const TTimeLinePanelData& data = Data();
    const int h = data.Collapsed ? kHeaderHeight + 4
                  : m_heightDrag ? m_dragHeight
                                 : std::max<int>(data.Height, kMinHeight);
    if (h == height())
        return;
    setFixedHeight(h);
    rearrangeContainer();
}

void TTimeLinePanel::rearrangeContainer()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* group = dynamic_cast<TTimeLineGroup*>(w)) {
            group->Arrange();
            return;
        }
    }
}

TTimeLineSection TTimeLinePanel::GetSection(int index) const
{
    if (index < 0 || index >= SectionCount())
        return {};
    return Data().Sections[size_t(index)];
}

QImage TTimeLinePanel::SectionPicture(int index)
{
    if (index < 0 || index >= SectionCount())
        return {};
    return pictureFor(Data().Sections[size_t(index)]);
}

std::vector<int> TTimeLinePanel::visibleSections() const
{
    const TSectionList& list = Data().Sections;
    if (!m_byStartValid) {
        m_byStart.resize(list.size());
        std::iota(m_byStart.begin(), m_byStart.end(), 0);
        std::stable_sort(m_byStart.begin(), m_byStart.end(), [&](int a, int b) {
            return list[size_t(a)].StartPosition < list[size_t(b)].StartPosition;
        });
        m_longest = 0;
        for (const TTimeLineSection& s : list)
            m_longest = std::max(m_longest, s.EndPosition - s.StartPosition);
        m_byStartValid = true;
    }
    const int64_t earliest = m_timeFrom - m_longest;
    auto first =
        std::lower_bound(m_byStart.begin(), m_byStart.end(), earliest,
                         [&](int i, int64_t t) { return list[size_t(i)].StartPosition < t; });
    std::vector<int> visible;
    for (auto it = first; it != m_byStart.end() && list[size_t(*it)].StartPosition <= m_timeTo;
         ++it) {
        if (list[size_t(*it)].EndPosition >= m_timeFrom)
            visible.push_back(*it);
    }
    if (m_drag && std::find(visible.begin(), visible.end(), m_drag->Index()) == visible.end())
        visible.push_back(m_drag->Index());
    std::sort(visible.begin(), visible.end()); // list order: later sections on top
    return visible;
}

void TTimeLinePanel::SetRange(int64_t timeFrom, int64_t timeTo)
{
    m_timeFrom = timeFrom;
    m_timeTo = timeTo;
    Refresh();
}

void TTimeLinePanel::SetTime(int64_t t)
{
    if (t == m_time)
        return;
    m_time = t;
    UpdateValues();
}

void TTimeLinePanel::SetSelected(bool selected)
{
    if (selected) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* group = dynamic_cast<TTimeLineGroup*>(w)) {
                group->DeselectAll();
                break;
            }
        }
    } else {
        m_pressed = -1;
    }
    m_selected = selected;
    update();
}

void TTimeLinePanel::EndUpdate()
{
    m_updating = false;
    Refresh();
}

void TTimeLinePanel::Refresh()
{
    if (m_updating)
        return;
    update();
    UpdateValues();
}

int64_t TTimeLinePanel::SectionValue(int index) const
{
    return index >= 0 && size_t(index) < m_values.size() ? m_values[size_t(index)] : 0;
}

QString TTimeLinePanel::ValueText() const
{
    return m_value->text();
}

void TTimeLinePanel::UpdateValues()
{
    // While a section is dragged the values wait: release reports every change against the
    // values from before the drag, at the section's new place.
    if (m_updating || m_drag)
        return;
    const TTimeLinePanelData& data = Data();
    const TTrackValues v =
        UpdateTrackValues(data.Sections, data.Mute, m_time, m_values, m_channelMap);
    m_value->setText(v.label);
    if (!OnSectionValueChange)
        return;
    // The handler may change the list and reload the track: take each section afresh.
    for (int i : v.changed) {
        if (i >= SectionCount())
            break;
        const TTimeLineSection s = Data().Sections[size_t(i)];
        OnSectionValueChange(this, i, s, pictureFor(s), int32_t(m_values[size_t(i)]));
    }
}

// Every picture format Qt reads; the top-left pixel's colour is see-through.
const QImage& TTimeLinePanel::pictureFor(const TTimeLineSection& section)
{
    auto it = m_pictures.find(section.ImageFileName);
    if (it != m_pictures.end())
        return *it;
    QImage image;
    if (!section.ImageFileName.isEmpty()) {
        image = ReadPictureFile(section.ImageFileName).convertToFormat(QImage::Format_ARGB32);
        if (!image.isNull()) {
            const QRgb key = image.pixel(0, 0);
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    if (line[x] == key)
                        line[x] = 0;
                }
            }
        }
    }
    return *m_pictures.insert(section.ImageFileName, image);
}

// Sections are placed at paint time, so a new width only needs the collapse button moved.
void TTimeLinePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_collapse->move(width() - 4 - m_collapse->width(), 1);
    update();
}
