#include "editor/PreviewTransport.h"

#include "core/FileName.h"
#include "editor/EditorDocument.h"
#include "editor/EditorRules.h"
#include "show/ShowOutput.h"

TPreviewTransport::TPreviewTransport(TVideoPlayer& player, TEffectOutput& output,
                                     const TEditorDocument& document)
    : m_player(player), m_output(output), m_document(document)
{
    m_player.OnPlayerOpened = [this](TVideoPlayer&) { playerOpened(); };
    m_player.OnPlayerStateChanged = [this](TVideoPlayer&, TPlayerState, TPlayerState state) {
        stateChanged(state);
    };
    m_player.OnFrameProgress = [this](TVideoPlayer&, uint32_t, int64_t frameTime, int64_t) {
        frameProgress(frameTime);
    };
}

TPreviewTransport::~TPreviewTransport()
{
    m_player.OnPlayerOpened = nullptr;
    m_player.OnPlayerStateChanged = nullptr;
    m_player.OnFrameProgress = nullptr;
}

void TPreviewTransport::Open(const QString& previewFile, bool exists)
{
    m_player.StopComponent();
    m_filmTime = 0;
    if (OnDuration)
        OnDuration(-1);
    if (previewFile.isEmpty() || !exists)
        return;
    m_player.FrameGrabber = fg_Disabled;
    m_player.Synchronized = false;
    m_player.AutoStartPlayer = false;
    // As an absolute path: a relative name could read as a protocol ("http://…").
    m_player.PlayerFileName = AbsoluteFileName(previewFile);
    m_player.PlayerForcedCodec.clear(); // the scenario's codec is for the show only
    m_player.PlayerTrackBarSynchrone = true;
    m_player.OpenPlayer();
}

void TPreviewTransport::Start()
{
    // Without an open film there is nothing to play, and nothing for the output to follow.
    if (m_player.PlayerState() == ps_Closed)
        return;
    m_emergencyStopped = false; // the operator's own start
    m_output.Arm(m_document.Tracks(), m_filmTime);
    setStartVisible(false);
    m_player.RunPlayer();
}

void TPreviewTransport::Stop()
{
    if (!Playing())
        return;
    setStartVisible(true);
    m_player.PausePlayer();
}

void TPreviewTransport::TogglePlay()
{
    if (m_startVisible)
        Start();
    else
        Stop();
}

void TPreviewTransport::Seek(int64_t filmTime)
{
    // Where the film will stand: an arming before the landing frame arrives starts there.
    m_filmTime = filmTime;
    m_player.SeekPlayer(filmTime * 10000);
}

void TPreviewTransport::Rearm()
{
    if (m_emergencyStopped)
        return;
    m_output.Arm(m_document.Tracks(), m_filmTime);
}

void TPreviewTransport::EmergencyStop()
{
    m_emergencyStopped = true;
    m_output.SwitchOff();
    if (Playing()) {
        setStartVisible(true);
        m_player.PausePlayer();
    }
}

void TPreviewTransport::StopForClose()
{
    if (Playing())
        m_player.StopPlayer();
}

int64_t TPreviewTransport::FilmLength() const
{
    return m_player.PlayerState() == ps_Closed ? 0 : FilmTimeOfPosition(m_player.Duration());
}

bool TPreviewTransport::Playing() const
{
    return m_player.PlayerState() == ps_Playing;
}

void TPreviewTransport::playerOpened()
{
    const int64_t duration = RoundedFilmTime(m_player.Duration());
    if (OnDuration)
        OnDuration(duration);
    // The film stands at its first frame, and so does the ruler.
    m_player.SeekPlayer(0);
    m_filmTime = 0;
    if (OnFollowTime)
        OnFollowTime(0);
}

void TPreviewTransport::stateChanged(TPlayerState newState)
{
    if (newState != ps_Playing) {
        m_output.SwitchOff();
        setStartVisible(true);
    } else {
        setStartVisible(false);
    }
}

void TPreviewTransport::frameProgress(int64_t frameTime)
{
    m_filmTime = FilmTimeOfPosition(frameTime);
    if (OnFollowTime)
        OnFollowTime(RoundedFilmTime(frameTime));
    m_output.SetFilmTime(m_filmTime);
    if (OnFrame)
        OnFrame(m_filmTime);
}

void TPreviewTransport::setStartVisible(bool visible)
{
    if (visible == m_startVisible)
        return;
    m_startVisible = visible;
    if (OnTransportChange)
        OnTransportChange(visible);
}
