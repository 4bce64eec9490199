#include "media/MpvPlayer.h"

#include "core/FileName.h"
#include "media/MpvApi.h"
#include "media/MpvConfinement.h"
#include "media/MpvLibrary.h"
#include "media/VideoSurface.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <clocale>
#include <cmath>

namespace {

enum TObserved : uint64_t
{
    obTimePos = 1,
    obEofReached = 2
};

// What is asked of libmpv. A synchronous call from this (the render) thread could wait on the
// core while the core waits on the video output, which waits for this thread to render — a
// deadlock seen at a film's opening — so values are asked for and commands sent as requests,
// each tagged with its opening so a late reply of an earlier film is passed over.
enum TRequest : uint64_t
{
    rqDuration = 1,
    rqFrameCount = 2,
    rqDecoder = 3,
    rqFrameRate = 4,
    rqCodec = 5,
    rqPause = 6,
    rqLoadFile = 7,
    rqStop = 8,
    rqSeek = 9,
    rqPosition = 10,
};
constexpr int kRequestBits = 4;
constexpr uint64_t kRequestMask = (uint64_t{1} << kRequestBits) - 1;

// As libmpv's refusals are logged.
const char* requestName(TRequest request)
{
    switch (request) {
    case rqCodec:
        return "vd";
    case rqPause:
        return "pause";
    case rqStop:
        return "stop";
    default:
        return "?";
    }
}

uint64_t requestTag(uint64_t opening, TRequest request)
{
    return (opening << kRequestBits) | request;
}

int64_t toPosition(double seconds)
{
    return std::llround(seconds * static_cast<double>(kPositionUnitsPerSecond));
}

} // namespace

TMpvPlayer::TMpvPlayer(TMpvPlayerOptions options, TLogSink log)
    : m_context(std::make_unique<QObject>()), m_log(std::move(log)), m_output(options.Output)
{
    ImageOverlays().OnChanged = [this] {
        if (m_surface)
            m_surface->OverlaysChanged();
    };
    m_api = Mpv();
    if (!m_api) {
        this->log(QStringLiteral("Odtwarzacz: ") + MpvUnavailableReason());
        return;
    }
    std::setlocale(LC_NUMERIC, "C");
    m_mpv = m_api->create();
    if (!m_mpv) {
        this->log(QStringLiteral("Odtwarzacz: nie można utworzyć libmpv"));
        return;
    }
    configure(options);
    if (m_api->initialize(m_mpv) < 0) {
        this->log(QStringLiteral("Odtwarzacz: nie można uruchomić libmpv"));
        m_api->terminate_destroy(m_mpv);
        m_mpv = nullptr;
        return;
    }
    check(m_api->observe_property(m_mpv, obTimePos, "time-pos", MPV_FORMAT_DOUBLE), "time-pos");
    check(m_api->observe_property(m_mpv, obEofReached, "eof-reached", MPV_FORMAT_FLAG),
          "eof-reached");
    check(m_api->request_log_messages(m_mpv, "error"), "log messages");
    m_requests = std::make_unique<TMpvRequests>(
        *m_api, m_mpv, [this](uint64_t tag, int error) { requestDone(tag, error); });
    m_api->set_wakeup_callback(
        m_mpv, [](void* self) { static_cast<TMpvPlayer*>(self)->postDrain(); }, this);
}

TMpvPlayer::~TMpvPlayer()
{
    if (m_mpv) {
        m_api->set_wakeup_callback(m_mpv, nullptr, nullptr);
        m_api->terminate_destroy(m_mpv);
    }
}

void TMpvPlayer::configure(const TMpvPlayerOptions& options)
{
    const auto set = [this](const char* name, const QByteArray& value) {
        check(m_api->set_option_string(m_mpv, name, value.constData()), name);
    };
    switch (options.Output) {
    case TVideoOutput::None:
        set("vo", "null");
        break;
    case TVideoOutput::RenderApi:
        set("vo", "libmpv");
        break;
    case TVideoOutput::OwnWindow:
        set("vo", "gpu,x11"); // software scaling where there is no usable GPU
        set("fs", "yes");
        set("fs-screen", QByteArray::number(options.Screen));
        set("screen", QByteArray::number(options.Screen));
        set("cursor-autohide", "always");
        set("border", "no");
        break;
    }
    set("ao", options.Audio ? "" : "null");
    if (!options.Audio)
        set("audio", "no");
    set("hwdec", "no");
    if (options.DecoderThreads > 0)
        set("vd-lavc-threads", QByteArray::number(options.DecoderThreads));
    set("keep-open", "yes");
    set("idle", "yes");
    set("terminal", "no");
    set("osd-level", "0");
    for (const TMpvOption& option : kMpvConfinement)
        set(option.Name, option.Value);
}

void TMpvPlayer::postDrain()
{
    // Called on libmpv's threads: one queued drain at a time is enough.
    if (m_drainPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            m_drainPosted = false;
            drainEvents();
        },
        Qt::QueuedConnection);
}

void TMpvPlayer::drainEvents()
{
    while (m_mpv) {
        const mpv_event* event = m_api->wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void TMpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        m_opening.On(TMpvOpening::oe_FileStarted);
        break;
    case MPV_EVENT_FILE_LOADED:
        if (m_opening.On(TMpvOpening::oe_FileLoaded) == TMpvOpening::oa_AskValues)
            askValues();
        break;
    case MPV_EVENT_SEEK:
        m_seek.On(TMpvSeek::se_Started);
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (m_seek.On(TMpvSeek::se_Restarted) == TMpvSeek::sa_AskPosition)
            ask(rqPosition, "time-pos", MPV_FORMAT_DOUBLE);
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        fileEnded(end->reason, end->error);
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
    case MPV_EVENT_SET_PROPERTY_REPLY:
        m_requests->Replied(event.reply_userdata, event.error);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        propertyReply(event.reply_userdata, event.error,
                      *static_cast<const mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        if (event.reply_userdata == obTimePos && property->format == MPV_FORMAT_DOUBLE)
            timePosChanged(*static_cast<const double*>(property->data));
        else if (event.reply_userdata == obEofReached && property->format == MPV_FORMAT_FLAG &&
                 *static_cast<const int*>(property->data))
            eofReached();
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        log(QStringLiteral("mpv %1: %2")
                .arg(QString::fromUtf8(message->prefix),
                     QString::fromUtf8(message->text).trimmed()));
        break;
    }
    default:
        break;
    }
}

bool TMpvPlayer::OpenPlayer()
{
    if (!m_mpv)
        return false;
    if (m_state != ps_Closed || m_opening.Loading())
        StopComponent();
    if (PlayerFileName.isEmpty()) {
        fail(QStringLiteral("Nie podano pliku filmu"));
        return false;
    }
    // Replies of an earlier opening are passed over by their tag from here on.
    const uint64_t opening = ++m_openings;
    m_requests->SetString(requestTag(opening, rqCodec), "vd", PlayerForcedCodec.toUtf8());
    setPause(!AutoStartPlayer);
    if (m_surface && m_output == TVideoOutput::RenderApi)
        m_surface->ShowDisplay(*this);

    m_opening.On(TMpvOpening::oe_LoadAsked);
    m_seek.On(TMpvSeek::se_Reset);
    m_stateOnOpen = AutoStartPlayer ? ps_Playing : ps_Stopped;
    m_frameId = 0;
    m_lastReported = -1;
    // The file's own bytes: its name need not be UTF-8 (core/FileName.h). Requests take
    // effect in the order made: the decoder and the pause are set before the file loads.
    m_requests->Command(requestTag(opening, rqLoadFile),
                        {"loadfile", MpvFileArgument(PlayerFileName), "replace"});
    if (!m_opening.Loading()) // refused at once, and reported
        return false;
    // libmpv may wait for ever on a picture output it cannot open: give up after a while.
    QTimer::singleShot(kOpenTimeoutMs, m_context.get(), [this, opening] {
        if (!m_opening.Loading() || opening != m_openings)
            return;
        StopComponent();
        fail(QStringLiteral("Nie można otworzyć filmu w ciągu %1 s: %2")
                 .arg(kOpenTimeoutMs / 1000)
                 .arg(PlayerFileName));
    });
    return true;
}

void TMpvPlayer::requestDone(uint64_t tag, int error)
{
    const auto request = static_cast<TRequest>(tag & kRequestMask);
    if (request == rqLoadFile)
        loadAnswered(tag >> kRequestBits, error);
    else if (request == rqSeek)
        seekAnswered(tag, error);
    else
        check(error, requestName(request));
}

// A file libmpv refuses to load is reported here; one that it starts and cannot open ends
// with an error instead (fileEnded).
void TMpvPlayer::loadAnswered(uint64_t opening, int error)
{
    const bool taken = check(error, "loadfile");
    if (opening != m_openings)
        return;
    if (m_opening.On(taken ? TMpvOpening::oe_LoadTaken : TMpvOpening::oe_LoadRefused) ==
        TMpvOpening::oa_ReportFailure)
        openingFailed(
            QStringLiteral("Nie można otworzyć filmu: %1").arg(ReadableText(PlayerFileName)));
}

void TMpvPlayer::seekAnswered(uint64_t tag, int error)
{
    const bool taken = check(error, "seek");
    // Of seeks asked for in turn only where the last lands is seen.
    if ((tag >> kRequestBits) != m_openings || m_requests->Pending(tag))
        return;
    m_seek.On(taken ? TMpvSeek::se_Answered : TMpvSeek::se_Refused);
}

// The film counts as open once all of these are in (TMpvOpening::kValuesAsked), so a forced
// decoder that is not the one used is logged before. The decoder is asked for whether one is
// forced or not: their number does not vary.
void TMpvPlayer::askValues()
{
    ask(rqDuration, "duration", MPV_FORMAT_DOUBLE);
    ask(rqFrameCount, "estimated-frame-count", MPV_FORMAT_INT64);
    ask(rqFrameRate, "container-fps", MPV_FORMAT_DOUBLE);
    ask(rqDecoder, "current-tracks/video/decoder-desc", MPV_FORMAT_STRING);
}

void TMpvPlayer::ask(uint64_t request, const char* name, int format)
{
    const uint64_t tag = requestTag(m_openings, static_cast<TRequest>(request));
    const int error = m_api->get_property_async(m_mpv, tag, name, static_cast<mpv_format>(format));
    if (!check(error, name)) // no reply will come: the value is unknown
        propertyReply(tag, error, mpv_event_property{});
}

void TMpvPlayer::propertyReply(uint64_t tag, int error, const mpv_event_property& property)
{
    if ((tag >> kRequestBits) != m_openings)
        return;
    const auto request = static_cast<TRequest>(tag & kRequestMask);
    const bool isDouble = error >= 0 && property.format == MPV_FORMAT_DOUBLE;
    const double real = isDouble ? *static_cast<const double*>(property.data) : 0;
    if (request == rqPosition) {
        if (m_seek.On(TMpvSeek::se_PositionKnown) == TMpvSeek::sa_ReportPosition && isDouble)
            reportFrame(real);
        return;
    }
    if (m_opening.Stage() != TMpvOpening::os_Probing)
        return;
    switch (request) {
    case rqDuration:
        m_duration = toPosition(real);
        break;
    case rqFrameCount:
        m_frameCount = error >= 0 && property.format == MPV_FORMAT_INT64
                           ? *static_cast<const int64_t*>(property.data)
                           : 0;
        break;
    case rqFrameRate:
        m_frameRate = real;
        break;
    case rqDecoder:
        logDecoder(error >= 0 && property.format == MPV_FORMAT_STRING
                       ? QString::fromUtf8(*static_cast<const char* const*>(property.data))
                       : QString());
        break;
    default: // the replies to commands come as their own events
        return;
    }
    if (m_opening.On(TMpvOpening::oe_ValueKnown) == TMpvOpening::oa_ReportOpened)
        opened();
}

void TMpvPlayer::opened()
{
    if (OnPlayerOpened)
        OnPlayerOpened(*this);
    setState(m_stateOnOpen);
}

void TMpvPlayer::openingFailed(const QString& message)
{
    if (m_surface && m_output == TVideoOutput::RenderApi)
        m_surface->HideDisplay();
    fail(message);
}

void TMpvPlayer::fileEnded(int reason, int error)
{
    if (reason == MPV_END_FILE_REASON_ERROR) {
        if (m_opening.On(TMpvOpening::oe_FileFailed) == TMpvOpening::oa_ReportFailure)
            openingFailed(QStringLiteral("Nie można odtworzyć filmu: %1 (%2)")
                              .arg(PlayerFileName, QString::fromUtf8(m_api->error_string(error))));
    } else if (reason == MPV_END_FILE_REASON_EOF) {
        eofReached();
    }
}

void TMpvPlayer::timePosChanged(double seconds)
{
    // On the way of a seek the position is not a frame shown (MpvSeek.h); a position that
    // did not move is no new frame.
    if (m_seek.Settled() && toPosition(seconds) != m_lastReported)
        reportFrame(seconds);
}

// The frame number is not worth observing (it is announced once only), nor asking for at
// each frame: it is the position in frames of the film's rate.
void TMpvPlayer::reportFrame(double seconds)
{
    if (m_state == ps_Closed || m_opening.Loading())
        return;
    m_lastReported = toPosition(seconds);
    const double frame = std::round(seconds * m_frameRate);
    if (OnFrameProgress)
        OnFrameProgress(*this, frame > 0 ? static_cast<uint32_t>(frame) : 0, m_lastReported,
                        ++m_frameId);
}

void TMpvPlayer::eofReached()
{
    if (m_opening.On(TMpvOpening::oe_EndReached) != TMpvOpening::oa_ReportEnd)
        return;
    setState(ps_Stopped);
    if (OnPlayerEndOfStream)
        OnPlayerEndOfStream(*this);
}

void TMpvPlayer::logDecoder(const QString& used)
{
    if (PlayerForcedCodec.isEmpty())
        return;
    // "h264 (H.264 / AVC ...)": the decoder's name comes first. A forced name may carry a
    // family ("lavc:h264").
    const QString usedName = used.section(QLatin1Char(' '), 0, 0);
    const QString forcedName = PlayerForcedCodec.section(QLatin1Char(':'), -1).trimmed();
    if (usedName.compare(forcedName, Qt::CaseInsensitive) != 0)
        log(QStringLiteral("Odtwarzacz: zamiast dekodera \"%1\" użyto: %2")
                .arg(PlayerForcedCodec, used.isEmpty() ? QStringLiteral("(brak)") : used));
}

void TMpvPlayer::RunPlayer()
{
    if (m_mpv && m_opening.Loading()) {
        // Run before the film is ready: it starts as soon as it opens.
        m_stateOnOpen = ps_Playing;
        setPause(false);
        return;
    }
    if (!m_mpv || m_state == ps_Closed || m_state == ps_Playing)
        return;
    if (m_opening.Stage() == TMpvOpening::os_Ended) {
        // A film at its end starts again from the beginning.
        SeekPlayer(0);
        m_opening.On(TMpvOpening::oe_Rewound);
    }
    setPause(false);
    setState(ps_Playing);
}

void TMpvPlayer::PausePlayer()
{
    if (m_mpv && m_opening.Loading()) {
        m_stateOnOpen = ps_Stopped;
        setPause(true);
        return;
    }
    if (!m_mpv || m_state != ps_Playing)
        return;
    setPause(true);
    setState(ps_Paused);
}

void TMpvPlayer::StopPlayer()
{
    if (!m_mpv || m_state == ps_Closed)
        return;
    setPause(true);
    SeekPlayer(0);
    m_opening.On(TMpvOpening::oe_Rewound);
    setState(ps_Stopped);
}

void TMpvPlayer::StopComponent()
{
    if (!m_mpv)
        return;
    m_requests->Command(requestTag(m_openings, rqStop), {"stop"});
    m_opening.On(TMpvOpening::oe_Closed);
    m_seek.On(TMpvSeek::se_Reset);
    m_duration = 0;
    m_frameCount = 0;
    if (m_surface && m_output == TVideoOutput::RenderApi)
        m_surface->HideDisplay();
    setState(ps_Closed);
}

void TMpvPlayer::SeekPlayer(int64_t position)
{
    if (!m_mpv || m_state == ps_Closed)
        return;
    const QByteArray seconds =
        QByteArray::number(static_cast<double>(position) / kPositionUnitsPerSecond, 'f', 7);
    // Before the request: libmpv may refuse it inside the call. The landing is reported
    // even where the film already stood.
    m_seek.On(TMpvSeek::se_Asked);
    m_lastReported = -1;
    // Only where the last of several waiting seeks lands is seen.
    m_requests->Command(requestTag(m_openings, rqSeek), {"seek", seconds, "absolute+exact"},
                        TMpvRequests::wt_Supersede);
}

void TMpvPlayer::setPause(bool pause)
{
    m_requests->SetFlag(requestTag(m_openings, rqPause), "pause", pause,
                        TMpvRequests::wt_Supersede);
}

void TMpvPlayer::setState(TPlayerState state)
{
    if (state == m_state)
        return;
    const TPlayerState old = m_state;
    m_state = state;
    if (OnPlayerStateChanged)
        OnPlayerStateChanged(*this, old, state);
}

void TMpvPlayer::log(const QString& line) const
{
    if (m_log)
        m_log(line);
}

bool TMpvPlayer::check(int error, const char* what) const
{
    if (error >= 0)
        return true;
    log(QStringLiteral("Odtwarzacz: libmpv odrzucił %1: %2")
            .arg(QString::fromUtf8(what), QString::fromUtf8(m_api->error_string(error))));
    return false;
}

void TMpvPlayer::fail(const QString& message)
{
    log(QStringLiteral("Odtwarzacz: ") + message);
    if (OnPlayerError)
        OnPlayerError(*this, message);
}
