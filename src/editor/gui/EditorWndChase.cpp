// The editor window's timecode switch: the preview follows the timecode source chosen on the
// settings' page "Timecode", as a show would, and says how beside the switch.
#include "editor/gui/EditorWnd.h"

#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "show/ChaseStatusTexts.h"
#include "show/ShowChaseSetup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

// The toggled signal also fires when code changes the box, not only on a click, which is why
// showChaseStatus silences it.
void TwndEditor::buildChaseSwitch(QWidget* parent, QBoxLayout* bar)
{
    m_cbChase = new QCheckBox(tr("Timecode"), parent);
    m_cbChase->setObjectName(QStringLiteral("cbChase"));
    m_cbChase->setAccessibleName(tr("Podgląd podąża za timecode"));
    m_cbChase->setToolTip(tr("Podgląd podąża za timecode wybranym w Opcjach (strona "
                             "„Timecode”), tak jak pokaz"));
    m_lblChase = new QLabel(parent);
    m_lblChase->setObjectName(QStringLiteral("lblChase"));
    bar->addWidget(m_cbChase);
    bar->addWidget(m_lblChase);
    connect(m_cbChase, &QCheckBox::toggled, this, &TwndEditor::switchChase);
}

void TwndEditor::switchChase(bool on)
{
    TPreviewChase& chase = m_session->Chase();
    if (!on) {
        chase.Stop();
        return;
    }
    // Read anew at each switch-on, so a source chosen since the last time is used. Without a store
    // the default setup applies.
    const TShowChaseSetup setup =
        m_environment.Store ? ReadShowChaseSetup(*m_environment.Store) : TShowChaseSetup();
    // source is the one to follow; owned carries ownership, where there is any to hand over, and
    // moves into the chase together with it.
    std::unique_ptr<ITimecodeSource> owned;
    QString problem;
    ITimecodeSource* source = OpenChaseSource(setup, m_environment.ArtNetTimecode, owned, problem);
    // Replaces whatever OpenChaseSource reported, since with no source chosen this advice is more
    // useful.
    if (setup.Source.isEmpty())
        problem = tr("Wybierz źródło timecode na stronie „Timecode” w Opcjach.");
    TChaseSettings settings = setup.Settings;
    // The start time comes from the open scenario and overrides the one in the settings.
    settings.TimecodeStartMs = m_session->Document().Scenario().TimecodeStart;
    // With no source, Start is not called and the earlier problem text stands.
    if (source && !chase.Start(settings, *source, std::move(owned)))
        problem = tr("Podgląd nie ma otwartego filmu.");
    // One test covers all the failures above; the status call below then unticks the box again.
    if (!chase.On())
        ShowNotice(QStringLiteral("Timecode"), problem);
    showChaseStatus();
}

void TwndEditor::showChaseStatus()
{
    const std::optional<TShowChaseStatus> status = m_session->Chase().Status();
    // Without the blocker, setChecked would emit toggled and run switchChase from here, starting
    // or stopping the chase again.
    const QSignalBlocker quiet(m_cbChase);
    m_cbChase->setChecked(status.has_value());
    if (!status) {
        m_lblChase->clear();
        return;
    }
    const TChaseStatusTexts texts = ChaseStatusTexts(*status);
    // The four texts are filled in at one pass, so a "%1" inside one of them is not replaced in
    // turn.
    m_lblChase->setText(QStringLiteral("%1 · %2 · %3 · %4")
                            .arg(texts.Source, texts.State, texts.Timecode, texts.Offset));
}
