// The track's header, its data and view state, values and menus. Pointer input lives in
// TimeLinePanelMouse.cpp, painting in TimeLinePanelPaint.cpp.

#include "timeline/gui/TimeLinePanel.h"

#include "core/Messages.h"
#include "timeline/TrackValues.h"
#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLineGlyphs.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"
#include "widgets/PictureFile.h"

#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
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

} // namespace

TTimeLinePanel::TTimeLinePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeLinePanel"));
    setMouseTracking(true);
    m_data.Caption = QStringLiteral("TimeLine");
    m_data.Height = kDefaultHeight;
    m_title = headerLabel(this, "lblCaption");
    m_title->setGeometry(4, 0, 120, kHeaderHeight);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_lock = headerButton(this, "btLock", QStringLiteral("Włącz/wyłącz edycję"));
    m_lock->move(128, 1);
    m_mute = headerButton(this, "btMute", QStringLiteral("Włącz/wyłącz sterowanie"));
    m_mute->move(162, 1);
    m_value = headerLabel(this, "lblValue");
    m_value->setGeometry(202, 1, 130, 18);
    m_collapse = headerButton(this, "btCollapse", QStringLiteral("Zwiń/rozwiń ścieżkę"));
    connect(m_lock, &QToolButton::clicked, this, [this] { userToggleLock(); });
    connect(m_mute, &QToolButton::clicked, this, [this] { userToggleMute(); });
    connect(m_collapse, &QToolButton::clicked, this, [this] { userToggleCollapsed(); });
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

void TTimeLinePanel::LoadFromData(const TTimeLinePanelData& data)
{
    SetData(data);
    m_modified = false;
}

void TTimeLinePanel::SetData(const TTimeLinePanelData& data)
{
    m_drag.reset();
    m_heightDrag = false;
    m_data = data;
    if (m_data.Height < kMinHeight)
        m_data.Height = kMinHeight;
    m_values.assign(m_data.Sections.size(), 0);
    sectionsChanged();
    if (m_pressed >= SectionCount())
        m_pressed = -1;
    dataChanged();
}

void TTimeLinePanel::dataChanged()
{
    applyHeaderLook();
    applyHeight();
    Refresh();
}

void TTimeLinePanel::applyHeaderLook()
{
    m_title->setText(
        m_title->fontMetrics().elidedText(m_data.Caption, Qt::ElideRight, m_title->width()));
    m_title->setToolTip(m_data.Caption);
    setAccessibleName(m_data.Caption);
    setButtonLook(m_lock, m_data.Lock ? TTimeLineGlyph::Pause : TTimeLineGlyph::Record,
                  m_data.Lock);
    setButtonLook(m_mute, m_data.Mute ? TTimeLineGlyph::SpeakerMuted : TTimeLineGlyph::Speaker,
                  m_data.Mute);
    setButtonLook(m_collapse,
                  m_data.Collapsed ? TTimeLineGlyph::ArrowDown : TTimeLineGlyph::ArrowUp, false);
}

void TTimeLinePanel::applyHeight()
{
    const int h = m_data.Collapsed ? kHeaderHeight + 4
                  : m_heightDrag   ? m_dragHeight
                                   : m_data.Height;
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

void TTimeLinePanel::SetCaption(const QString& caption)
{
    m_data.Caption = caption;
    applyHeaderLook();
}

void TTimeLinePanel::SetLock(bool lock)
{
    m_data.Lock = lock;
    applyHeaderLook();
}

void TTimeLinePanel::SetMute(bool mute)
{
    m_data.Mute = mute;
    applyHeaderLook();
}

void TTimeLinePanel::SetCollapsed(bool collapsed)
{
    m_data.Collapsed = collapsed;
    applyHeaderLook();
    applyHeight();
}

void TTimeLinePanel::SetExpandedHeight(int height)
{
    m_data.Height = std::max(height, kMinHeight);
    applyHeight();
}

TTimeLineSection TTimeLinePanel::GetSection(int index) const
{
    if (index < 0 || index >= SectionCount())
        return {};
    return m_data.Sections[size_t(index)];
}

QImage TTimeLinePanel::SectionPicture(int index)
{
    if (index < 0 || index >= SectionCount())
        return {};
    return pictureFor(m_data.Sections[size_t(index)]);
}

void TTimeLinePanel::AddSection(const TTimeLineSection& section)
{
    m_data.Sections.push_back(section);
    m_values.push_back(0);
    sectionsChanged();
    m_modified = true;
    Refresh();
}

void TTimeLinePanel::ReplaceSection(int index, const TTimeLineSection& section)
{
    if (m_data.Lock || index < 0 || index >= SectionCount())
        return;
    m_drag.reset();
    m_data.Sections[size_t(index)] = section;
    sectionsChanged();
    m_modified = true;
    Refresh();
}

void TTimeLinePanel::DeleteSection(int index)
{
    if (index < 0 || index >= SectionCount())
        return;
    m_drag.reset();
    m_data.Sections.erase(m_data.Sections.begin() + index);
    m_values.erase(m_values.begin() + index);
    sectionsChanged();
    m_pressed = m_pressed == index ? -1 : m_pressed > index ? m_pressed - 1 : m_pressed;
    m_modified = true;
    Refresh();
}

void TTimeLinePanel::sectionsChanged()
{
    m_byStartValid = false;
}

std::vector<int> TTimeLinePanel::visibleSections() const
{
    const TSectionList& list = m_data.Sections;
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
    const TTrackValues v = UpdateTrackValues(m_data.Sections, m_data.Mute, m_time, m_values);
    m_value->setText(v.label);
    if (!OnSectionValueChange)
        return;
    // The host may feed new data from inside the handler: take each section afresh.
    for (int i : v.changed) {
        if (i >= SectionCount())
            break;
        const TTimeLineSection s = m_data.Sections[size_t(i)];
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
