#pragma once
// The editor's preview following timecode, as a show does (TShowChase over the same rules),
// so the author checks a scenario against the cinema's server: while on, the film waits at
// rest, then seeks, plays and pauses as the timecode says, and the live output follows the
// film as the transport's start arms it. Off again, the film pauses and the operator's
// transport is the preview's own. Main thread; a 10 ms timer of its own takes the timecode.

#include "editor/PreviewTransport.h"
#include "show/ChasedShow.h"
#include "show/ShowChase.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class TPreviewChase final : public IChasedShow
{
public:
    explicit TPreviewChase(TPreviewTransport& transport);
    ~TPreviewChase() override;

    // Follows source (owned, when given, lives as long as the chase). settings' film length
    // is the preview's; false (and off) while no film is open.
    bool Start(const TChaseSettings& settings, ITimecodeSource& source,
               std::unique_ptr<ITimecodeSource> owned = nullptr);
    void Stop();
    bool On() const { return m_chase != nullptr; }
    // Each frame the preview shows.
    void SetFilmTime(int64_t filmTime);
    // Takes what the source handed over now; the timer calls it.
    void Poll();
    // Nothing while off.
    std::optional<TShowChaseStatus> Status() const;

    // Every 100 ms while on, and once when it goes off.
    std::function<void()> OnStatus;

    void ChaseSeek(int64_t filmTime) override { m_transport.Seek(filmTime); }
    void ChasePlay() override { m_transport.Start(); }
    void ChasePause() override { m_transport.Stop(); }
    // The transport's pause switches the live output off: the devices rest.
    void ChaseRest() override { m_transport.Stop(); }

private:
    TPreviewTransport& m_transport;
    std::unique_ptr<ITimecodeSource> m_owned;
    std::unique_ptr<TShowChase> m_chase;
    QTimer m_timer;
    int m_polls = 0;
};
