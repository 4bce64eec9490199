#include "support/TestWav.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

template <typename T> void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(T));
}

} // namespace

void WriteTestWav(const QString& name, int seconds, int burstMs)
{
    const uint32_t frames = static_cast<uint32_t>(seconds) * kTestWavRate;
    QByteArray data;
    data.reserve(static_cast<qsizetype>(frames) * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const int64_t ms = int64_t(i) * 1000 / kTestWavRate;
        const bool burst = burstMs >= 0 && ms >= burstMs && ms < burstMs + 100;
        const double v = (burst ? 0.99 : 0.05) * std::sin(i * 0.7);
        const auto s = static_cast<int16_t>(std::lround(v * 32767));
        Put<int16_t>(data, s);
        Put<int16_t>(data, s);
    }
    QByteArray wav = "RIFF";
    Put<uint32_t>(wav, 36 + static_cast<uint32_t>(data.size()));
    wav += "WAVEfmt ";
    Put<uint32_t>(wav, 16);
    Put<uint16_t>(wav, 1); // PCM
    Put<uint16_t>(wav, 2);
    Put<uint32_t>(wav, kTestWavRate);
    Put<uint32_t>(wav, kTestWavRate * 4);
    Put<uint16_t>(wav, 4);
    Put<uint16_t>(wav, 16);
    wav += "data";
    Put<uint32_t>(wav, static_cast<uint32_t>(data.size()));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav + data);
}
