/*
 * Gives a track an accessible tree in which its painted sections follow the header's widgets as
 * list items. Qt hands objects to the installed factory; a track gets a TTrackAccessible, which
 * makes a section's interface when child() first asks for it and registers it with Qt. Section
 * interfaces keep no copy of the section's data: they ask the track by index on each call. The
 * registrations are dropped when the track's interface is destroyed.
 */
#include "timeline/gui/TrackAccessible.h"

#include "timeline/gui/TimeLinePanel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>

namespace {

// Looked up on every call: a test may change the language within one run.
QString actionName(TSectionAction action)
{
    // Indexed by the enum's value, so the order must follow TSectionAction. The macro only marks
    // the texts for translation; translate() does the lookup.
    static const char* const names[] = {QT_TRANSLATE_NOOP("TrackAccessible", "Zaznacz"),
                                        QT_TRANSLATE_NOOP("TrackAccessible", "Edytuj"),
                                        QT_TRANSLATE_NOOP("TrackAccessible", "Usuń")};
    return QCoreApplication::translate("TrackAccessible", names[int(action)]);
}

class TSectionAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TSectionAccessible(TTimeLinePanel* track, int index) : m_track(track), m_index(index) {}

    // False once the track is destroyed, as the QPointer then reads null, or when the list has
    // shrunk: with 3 sections, index 2 is valid and index 3 is not.
    bool isValid() const override { return m_track && m_index < m_track->SectionCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_track ? m_track->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return m_track ? QAccessible::queryAccessibleInterface(m_track.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_track->SectionDescription(m_index)
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // SectionRect is in the track's coordinates, while Qt expects screen coordinates.
        const QRect r = m_track->SectionRect(m_index);
        return QRect(m_track->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        if (isValid()) {
            s.selected = m_track->IsSectionSelected(m_index);
            s.focused = m_track->hasFocus() && m_track->FocusedSection() == m_index;
            s.invisible = m_track->SectionRect(m_index).isEmpty();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must name the action interface: with two base classes its address differs from
        // this, and the caller gets only a void*.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        return {actionName(TSectionAction::Select), actionName(TSectionAction::Edit),
                actionName(TSectionAction::Delete)};
    }
    void doAction(const QString& name) override
    {
        // The name comes back as translated text, so it is matched against names made in the
        // current language; an unknown one does nothing.
        for (TSectionAction a :
             {TSectionAction::Select, TSectionAction::Edit, TSectionAction::Delete})
            if (name == actionName(a) && isValid())
                m_track->DoSectionAction(m_index, a);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TTimeLinePanel> m_track;
    // Index in the track's whole section list, not the position among the sections shown.
    int m_index;
};

// The header's widgets first, then the sections shown, in list order.
class TTrackAccessible final : public QAccessibleWidget
{
public:
    explicit TTrackAccessible(TTimeLinePanel* track)
        : QAccessibleWidget(track, QAccessible::Grouping)
    {
    }
    ~TTrackAccessible() override
    {
        // The sections have no QObject whose end would tell Qt to drop their interfaces, so they
        // are deleted by id here.
        for (const auto& [index, id] : m_sections)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(track()->ShownSections().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        // Positions below the widget count go to Qt's own handling, the rest index the shown list.
        // With 3 widgets and sections {4, 7} shown, child 4 is entry 1, section 7.
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<int> shown = track()->ShownSections();
        if (index - widgets >= int(shown.size()))
            return nullptr;
        return section(shown[size_t(index - widgets)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> shown = track()->ShownSections();
        for (size_t i = 0; i < shown.size(); ++i) {
            // find() rather than section(), so that a search makes no new interfaces.
            const auto it = m_sections.find(shown[i]);
            if (it != m_sections.end() && QAccessible::accessibleInterface(it->second) == child)
                return QAccessibleWidget::childCount() + int(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    TTimeLinePanel* track() const { return static_cast<TTimeLinePanel*>(widget()); }
    QAccessibleInterface* section(int index) const
    {
        auto it = m_sections.find(index);
        if (it == m_sections.end()) {
            auto* made = new TSectionAccessible(track(), index);
            // Registering hands the interface over to Qt; only its id is kept.
            it = m_sections.emplace(index, QAccessible::registerAccessibleInterface(made)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    // Section index to Qt id; mutable because the const child() fills it on demand. An entry stays
    // when its section is no longer shown, so the same interface serves it later.
    mutable std::map<int, QAccessible::Id> m_sections;
};

} // namespace

QAccessibleInterface* TrackAccessibleFactory(const QString&, QObject* object)
{
    if (auto* track = dynamic_cast<TTimeLinePanel*>(object))
        return new TTrackAccessible(track);
    return nullptr;
}

void InstallTrackAccessible()
{
    // A function's static is initialised once, so repeated calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&TrackAccessibleFactory);
        return true;
    }();
    (void)installed;
}
