#pragma once
// Reads the samples of a WAV file as the LTC decoder takes them: 16-bit PCM (format 1), mono
// or stereo, 44.1 or 48 kHz; anything else is refused with the reason. Chunks other than
// "fmt " and "data" are skipped. A data chunk longer than the file (a recording cut short, or
// one written while streaming with the largest size) is read as far as the file goes.

#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

class TWavReader
{
public:
    explicit TWavReader(const QString& fileName);

    bool ok() const { return m_error.isEmpty(); }
    // Why the file cannot be read, in a few English words.
    const QString& error() const { return m_error; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    int64_t FrameCount() const { return m_frames; }

    // Up to maxFrames samples of one channel (0 is the first, the left of a stereo file), in
    // order after those read before; empty at the end of the data or on a read error.
    std::vector<int16_t> Read(int channel, size_t maxFrames);

private:
    bool readHeader();
    bool refuse(const QString& reason);

    QFile m_file;
    QString m_error;
    int m_sampleRate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
    int64_t m_framesRead = 0;
};
