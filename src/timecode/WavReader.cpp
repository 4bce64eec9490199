#include "timecode/WavReader.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>

namespace {

constexpr uint16_t kFormatPcm = 1;

uint32_t le32(const char* bytes)
{
    return qFromLittleEndian<uint32_t>(bytes);
}

uint16_t le16(const char* bytes)
{
    return qFromLittleEndian<uint16_t>(bytes);
}

} // namespace

TWavReader::TWavReader(const QString& fileName) : m_file(fileName)
{
    if (!m_file.open(QIODevice::ReadOnly))
        refuse(m_file.errorString());
    else
        readHeader();
}

bool TWavReader::refuse(const QString& reason)
{
    m_error = reason;
    return false;
}

bool TWavReader::readHeader()
{
    const QByteArray riff = m_file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return refuse(QStringLiteral("not a WAV file"));
    bool haveFormat = false;
    for (;;) {
        const QByteArray chunk = m_file.read(8);
        if (chunk.size() < 8)
            return refuse(haveFormat ? QStringLiteral("no data chunk")
                                     : QStringLiteral("no format chunk"));
        const QByteArray id = chunk.left(4);
        const qint64 size = le32(chunk.constData() + 4);
        if (id == "data") {
            if (!haveFormat)
                return refuse(QStringLiteral("the data chunk comes before the format"));
            const qint64 available = m_file.size() - m_file.pos();
            m_frames = std::min(size, available) / (2 * m_channels);
            return true;
        }
        if (id == "fmt ") {
            const QByteArray format = m_file.read(size);
            if (size < 16 || format.size() < 16)
                return refuse(QStringLiteral("a format chunk cut short"));
            const char* f = format.constData();
            m_channels = le16(f + 2);
            m_sampleRate = static_cast<int>(le32(f + 4));
            if (le16(f) != kFormatPcm || le16(f + 14) != 16)
                return refuse(QStringLiteral("not 16-bit PCM"));
            if (m_channels != 1 && m_channels != 2)
                return refuse(QStringLiteral("%1 channels, not mono or stereo").arg(m_channels));
            if (m_sampleRate != 44100 && m_sampleRate != 48000)
                return refuse(QStringLiteral("%1 Hz, not 44100 or 48000").arg(m_sampleRate));
            if (le16(f + 12) != 2 * m_channels)
                return refuse(QStringLiteral("a block size that does not fit 16-bit samples"));
            haveFormat = true;
        } else if (m_file.pos() + size > m_file.size() || !m_file.seek(m_file.pos() + size)) {
            return refuse(QStringLiteral("a chunk cut short"));
        }
        // Chunks of an odd size are padded to an even one.
        if (size % 2 == 1)
            m_file.read(1);
    }
}

std::vector<int16_t> TWavReader::Read(int channel, size_t maxFrames)
{
    std::vector<int16_t> samples;
    if (!ok() || channel < 0 || channel >= m_channels)
        return samples;
    const int64_t frames = std::min<int64_t>(int64_t(maxFrames), m_frames - m_framesRead);
    if (frames <= 0)
        return samples;
    const QByteArray bytes = m_file.read(frames * 2 * m_channels);
    const int64_t got = bytes.size() / (2 * m_channels);
    samples.reserve(size_t(got));
    for (int64_t i = 0; i < got; ++i)
        samples.push_back(
            qFromLittleEndian<int16_t>(bytes.constData() + (i * m_channels + channel) * 2));
    m_framesRead += got;
    return samples;
}
