#pragma once
// The video player on libmpv. Picture output is chosen at construction: none (vo=null, for
// the command line and tests), rendered by the owner through libmpv's render API (the
// desktop program's projection window, attached with SetSurface), or libmpv's own full-screen
// window on a screen (the command line without widgets).
//
// libmpv is loaded by the first player made (see MpvLibrary.h); when it cannot be, the player
// logs why and stays invalid.
//
// libmpv's wakeup callback only posts one queued call to the main thread, which then drains
// every pending event; all events are raised from there. The film may be rendered on the main
// thread, so nothing there waits for libmpv's core: commands and settings go as requests
// (MpvRequests.h), values are asked for and come as replies.
//
// LC_NUMERIC must be "C" for libmpv: the constructor sets it, as the process may have changed
// it since start-up.

#include "media/MpvOpening.h"
#include "media/MpvRender.h"
#include "media/MpvRequests.h"
#include "media/MpvSeek.h"
#include "media/VideoPlayer.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

struct mpv_handle;
struct mpv_event;
struct mpv_event_property;
struct TMpvApi;
class QObject;
class IVideoSurface;

enum class TVideoOutput
{
    None,      // no picture
    RenderApi, // frames drawn by the attached IVideoSurface
    OwnWindow, // libmpv's window, full screen on Screen
};

struct TMpvPlayerOptions
{
    TVideoOutput Output = TVideoOutput::None;
    int Screen = 0;     // OwnWindow only
    bool Audio = false; // sound through the default device
    // Threads decoding the picture; 0 leaves it to libmpv (one per core and one more), what a
    // full-screen film needs. Each thread keeps frames of its own.
    int DecoderThreads = 0;
};

class TMpvPlayer final : public TVideoPlayer
{
public:
    using TLogSink = std::function<void(const QString& line)>;

    explicit TMpvPlayer(TMpvPlayerOptions options, TLogSink log = {});
    ~TMpvPlayer() override;
    TMpvPlayer(const TMpvPlayer&) = delete;
    TMpvPlayer& operator=(const TMpvPlayer&) = delete;

    // False when libmpv could not be loaded or set up; every operation then does nothing.
    bool IsValid() const { return m_mpv != nullptr; }
    // A film that has not opened by then is reported as one that cannot be played.
    static constexpr int kOpenTimeoutMs = 10'000;
    // For the render API: a render context on this player, made while the caller's GL
    // context is current (null when the player or the GL cannot have one).
    std::unique_ptr<TMpvRender> CreateRender(TMpvRender::TProcAddress procAddress,
                                             void* procContext) const
    {
        return TMpvRender::Create(m_mpv, procAddress, procContext);
    }
    void SetSurface(IVideoSurface* surface) { m_surface = surface; }

    bool OpenPlayer() override;
    void RunPlayer() override;
    void PausePlayer() override;
    void StopPlayer() override;
    void StopComponent() override;
    void SeekPlayer(int64_t position) override;

    TPlayerState PlayerState() const override { return m_state; }
    int64_t Duration() const override { return m_duration; }
    int64_t FrameCount() const override { return m_frameCount; }
    double FrameRate() const override { return m_frameRate; }

private:
    void configure(const TMpvPlayerOptions& options);
    void postDrain();
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void askValues();
    void ask(uint64_t request, const char* name, int format);
    void propertyReply(uint64_t tag, int error, const mpv_event_property& property);
    void requestDone(uint64_t tag, int error);
    void loadAnswered(uint64_t opening, int error);
    void seekAnswered(uint64_t tag, int error);
    void opened();
    void openingFailed(const QString& message);
    void fileEnded(int reason, int error);
    void timePosChanged(double seconds);
    void reportFrame(double seconds);
    void eofReached();
    void logDecoder(const QString& used);
    void setState(TPlayerState state);
    void setPause(bool pause);
    void log(const QString& line) const;
    // Logs a refused libmpv call with libmpv's reason; true when it succeeded.
    bool check(int error, const char* what) const;
    void fail(const QString& message);

    const TMpvApi* m_api = nullptr;
    mpv_handle* m_mpv = nullptr;
    std::unique_ptr<TMpvRequests> m_requests;
    std::unique_ptr<QObject> m_context; // receiver of the queued drains
    std::atomic<bool> m_drainPosted{false};
    IVideoSurface* m_surface = nullptr;
    TLogSink m_log;
    TVideoOutput m_output;

    TPlayerState m_state = ps_Closed;
    TMpvOpening m_opening;
    TPlayerState m_stateOnOpen = ps_Stopped; // playing or stopped, as run and pause asked
    TMpvSeek m_seek;
    int64_t m_duration = 0;
    int64_t m_frameCount = 0;
    double m_frameRate = 0;
    int64_t m_frameId = 0;
    int64_t m_lastReported = -1; // the position of the last frame reported since a seek
    uint64_t m_openings = 0;     // tells the opening a reply or a time-out belongs to
};
