#include "timecode/LtcCaptureSource.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

constexpr int kFragmentSamples = TLtcCaptureSource::kSampleRate / 100; // 10 ms

QString pulseError(int error)
{
    return QString::fromUtf8(pa_strerror(error));
}

} // namespace

std::unique_ptr<TLtcCaptureSource> TLtcCaptureSource::Open(const QString& device, QString& error,
                                                           TLog log)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 1}; // libpulse's name for it
    // Small fragments: a frame's time is known to within one of them.
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.fragsize = kFragmentSamples * sizeof(int16_t);
    const QByteArray name = device.trimmed().toUtf8();
    int code = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "Kinetra", PA_STREAM_RECORD, name.isEmpty() ? nullptr : name.data(),
                      "LTC", &format, nullptr, &buffer, &code);
    if (!stream) {
        error = QStringLiteral("sound server source %1: %2")
                    .arg(name.isEmpty() ? QStringLiteral("(default)") : device.trimmed(),
                         pulseError(code));
        return nullptr;
    }
    return std::unique_ptr<TLtcCaptureSource>(
        new TLtcCaptureSource(device.trimmed(), stream, std::move(log)));
}

TLtcCaptureSource::TLtcCaptureSource(const QString& device, pa_simple* stream, TLog log)
    : m_description(device.isEmpty() ? QStringLiteral("ltc") : QStringLiteral("ltc:") + device),
      m_stream(stream), m_log(std::move(log))
{
    m_thread = std::thread([this] { run(); });
}

TLtcCaptureSource::~TLtcCaptureSource()
{
    m_stop = true;
    m_thread.join();
    pa_simple_free(m_stream);
}

void TLtcCaptureSource::run()
{
    using namespace std::chrono;
    std::vector<int16_t> fragment(kFragmentSamples);
    while (!m_stop) {
        int code = 0;
        if (pa_simple_read(m_stream, fragment.data(), fragment.size() * sizeof(int16_t), &code) <
            0) {
            if (m_log)
                m_log(QStringLiteral("Timecode: the capture of %1 ended: %2")
                          .arg(m_description, pulseError(code)));
            return;
        }
        const steady_clock::time_point read = steady_clock::now();
        const std::vector<TLtcFrame> frames = m_decoder.Feed(fragment);
        const int64_t fed = m_decoder.SamplesFed();
        for (const TLtcFrame& frame : frames) {
            const auto since = microseconds((fed - frame.SampleStart) * 1'000'000 / kSampleRate);
            m_queue.Push({{frame.Timecode, QStringLiteral("ltc")}, read - since});
        }
    }
}
