/*
 * Hands a film's time and play state to a timecode sender that FilmOpened makes; what arrives
 * before that is dropped.
 */
#include "show/ShowTimecodeOut.h"

void TShowTimecodeOut::FilmOpened(const TVideoPlayer& player, int64_t timecodeStartMs)
{
    // Works on a copy, so m_target stays as given and another FilmOpened starts from it again. The
    // log line reads the copy before it is moved into the sender.
    TTimecodeOutOptions options = m_target;
    options.Type = TimecodeTypeOfFrameRate(player.FrameRate());
    options.TimecodeStartMs = timecodeStartMs;
    if (options.Log)
        options.Log(QStringLiteral("Timecode out: %1 fps to %2 port %3")
                        .arg(TimecodeTypeName(options.Type), options.Destinations.join(", "))
                        .arg(options.Port));
    m_sender = std::make_unique<TTimecodeOut>(std::move(options));
}

void TShowTimecodeOut::FilmTime(int64_t filmTime)
{
    if (m_sender)
        m_sender->SetFilmTime(filmTime);
}

void TShowTimecodeOut::PlayerState(TPlayerState state)
{
    if (m_sender)
        m_sender->SetRunning(state == ps_Playing);
}
