// The main window's way into shows: the show (players, projection and player windows) and the
// show starter every opening goes through, with the facts that make the program busy.
#include "app/MainScreen.h"
#include "app/MainWnd.h"

#include "app/ArtNetSettings.h"
#include "core/FileLogMsg.h"
#include "screen/gui/ScreenDesigner.h"
#include "show/EmergencyStop.h"

#include <QApplication>

// The players and the player window stay hidden until a show opens.
void TwndMain::startProjection()
{
    m_projection = std::make_unique<TProjectionWndSet>(
        *m_engine, m_store, this, [this](const QString& line) { m_log->Log(line); }, m_tally);
    m_projection->SetOnAddRecentFile([this](const QString& file) { m_recentFiles.Add(file); });
    m_projection->Controller().SetArtNetTimecode(m_artNetTimecode.get());
    m_projection->Controller().SetTimecodeOutTarget([this]() {
        std::optional<TTimecodeOutOptions> target = ReadTimecodeOutTarget(m_store);
        if (target)
            target->Log = [this](const QString& line) { m_log->Log(line); };
        else
            m_log->Log(
                QStringLiteral("Timecode out: the Art-Net output is off or sACN only, none sent"));
        return target;
    });
    m_projection->SetOnEmergencyStop([this] { EmergencyStop(EmergencyButtonCause()); });
    m_projection->SetChannelMap(m_channelMap);

    TShowStarter::TSurroundings surroundings;
    surroundings.BusyFacts = [this] { return busyFacts(); };
    surroundings.EditScenarioFile = [this](const QString& file) { return runScenarioEditor(file); };
    surroundings.AddRecentFile = [this](const QString& file) { m_recentFiles.Add(file); };
    surroundings.Log = [this](const QString& line) { m_log->Log(line); };
    m_starter = std::make_unique<TShowStarter>(*m_projection, std::move(surroundings));
}

TShowBusyFacts TwndMain::busyFacts() const
{
    TShowBusyFacts facts;
    // Once the window has closed its engine, nothing opens any more. A show counts from its
    // opening, before its film has opened and armed the output.
    facts.OutputArmed =
        !m_engine || m_engine->IsPlaying() || (m_projection && m_projection->IsArmed());
    facts.ShowEnded = m_projection && m_projection->ShowEnded();
    facts.ModalWindowOpen = QApplication::activeModalWidget() != nullptr;
    facts.MainWindowDisabled = !isEnabled();
    facts.ScreenEditing = m_screen && m_screen->Designer().IsEditing();
    facts.EmergencyStopped = m_emergencyStopped;
    return facts;
}

void TwndMain::startShow(const TShowRequest& request)
{
    if (!m_starter)
        return;
    const TShowStartAnswer answer = m_starter->Start(request);
    // The operator's own start ends what an emergency stop held back.
    if (answer == TShowStartAnswer::Started && request.Caller != TShowCaller::Trigger &&
        request.Opening == TShowOpening::Projection)
        m_emergencyStopped = false;
}
