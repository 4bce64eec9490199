#include "editor/EditorSession.h"

TEditorSession::TEditorSession(TVideoPlayer& player, IShowOutput* output, TEditorDialogs dialogs,
                               TFileExists exists)
    : m_dialogs(std::move(dialogs)), m_exists(std::move(exists)), m_stack(m_document),
      m_edits(m_document, m_stack), m_selectionEdits(m_document, m_stack, m_edits),
      m_output(output), m_transport(player, m_output, m_document)
{
    m_document.OnChange = [this](const TDocumentChange& change) { documentChanged(change); };
    m_transport.OnFrame = [this](int64_t filmTime) { m_chase.SetFilmTime(filmTime); };
}

void TEditorSession::NewScenario(const QString& title, const QString& leftFileName,
                                 const QString& rightFileName, const QString& codecName)
{
    TScenario scenario;
    scenario.Title = title;
    scenario.LeftFileName = leftFileName;
    scenario.RightFileName = rightFileName;
    scenario.ForceCodecName = codecName;
    scenario.TimeLinePanels.push_back(TEditorEdits::NewTrack());
    m_stack.Clear();
    m_document.Reset(scenario);
}

void TEditorSession::LoadScenario(const QString& fileName)
{
    m_stack.Clear();
    if (fileName.isEmpty())
        m_document.Reset(TScenario());
    else
        m_document.Load(fileName);
}

QString TEditorSession::Caption() const
{
    return EditorCaption(m_document.Scenario().Title, m_document.FileName());
}

bool TEditorSession::SaveScenario()
{
    QString fileName = m_document.FileName();
    if (fileName.isEmpty()) {
        fileName = m_dialogs.AskSaveFileName ? m_dialogs.AskSaveFileName() : QString();
        if (fileName.isEmpty())
            return false;
    }
    return m_document.Save(fileName);
}

bool TEditorSession::QuerySaveChanges()
{
    if (!m_document.Modified())
        return true;
    const TSaveAnswer answer =
        m_dialogs.AskSaveChanges ? m_dialogs.AskSaveChanges() : TSaveAnswer::Cancel;
    switch (answer) {
    case TSaveAnswer::Yes:
        return SaveScenario();
    case TSaveAnswer::No:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TEditorSession::CloseQuery()
{
    m_chase.Stop();
    m_transport.StopForClose();
    return QuerySaveChanges();
}

void TEditorSession::EmergencyStop()
{
    m_chase.Stop();
    m_transport.EmergencyStop();
}

void TEditorSession::Close()
{
    m_output.Release();
}

void TEditorSession::SetEffectRun(bool on)
{
    m_output.SetEffectRun(on);
    m_transport.Rearm();
}

void TEditorSession::documentChanged(const TDocumentChange& change)
{
    switch (change.Kind) {
    case TDocumentChange::Everything:
        m_selection.Clear();
        [[fallthrough]];
    case TDocumentChange::BasicData:
        openPreview();
        if (OnCaption)
            OnCaption(Caption());
        break;
    case TDocumentChange::TrackHeader:
        rearmOnMuteChange(change.Track);
        break;
    case TDocumentChange::TrackInserted:
        m_selection.TrackInserted(change.Track);
        break;
    case TDocumentChange::TrackRemoved:
        m_selection.TrackRemoved(change.Track);
        break;
    case TDocumentChange::TrackSections:
        m_selection.Prune(m_document.Tracks());
        break;
    default:
        break;
    }
    rememberMutes();
    if (OnDocumentChange)
        OnDocumentChange(change);
}

void TEditorSession::openPreview()
{
    const QString preview = DerivePreviewFileName(m_document.Scenario(), m_exists);
    m_document.SetDerivedPreviewFileName(preview);
    m_chase.Stop(); // it followed the film closed now
    m_transport.Open(preview, !preview.isEmpty() && m_exists(preview));
}

void TEditorSession::rearmOnMuteChange(int track)
{
    const bool wasMuted = track < int(m_mutes.size()) && m_mutes[size_t(track)];
    if (wasMuted != m_document.Track(track).Mute && m_transport.Playing())
        m_transport.Rearm();
}

void TEditorSession::rememberMutes()
{
    m_mutes.clear();
    for (const TTimeLinePanelData& track : m_document.Tracks())
        m_mutes.push_back(track.Mute);
}
