#pragma once
// The engine driven cycle by cycle: a fake clock that moves only when the test says so and a
// fake socket that records every datagram. Configure, when set, adjusts the options before
// the engine starts.

#include "ArtNetFakes.h"
#include "ShowTestSupport.h"
#include "artnet/ArtNetThread.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline TTimeLineSection ConstantSection(int channel, int width, int value, int64_t start,
                                        int64_t end)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    s.DmxChannel = channel;
    s.DmxChannelWidth = width;
    s.MaxValue = 0xFFFF;
    s.PointList = {{0, value}, {static_cast<int32_t>(end - start), value}};
    return s;
}

class ArtNetThreadTest : public ::testing::Test
{
protected:
    void Start(bool enabled, uint16_t interval = 100, TArtNetSocketFactory factory = {})
    {
        TestApp();
        TArtNetOptions options;
        options.Port = 6454;
        options.Enabled = enabled;
        options.Universe = 0;
        options.Interval = interval;
        options.Destination = "127.0.0.2";
        options.Receiver = &m_receiver;
        options.Clock = m_clock;
        options.LogFileName = m_logDir.filePath("ArtNet_log.txt");
        options.TriggerQueueCapacity = m_triggerCapacity;
        if (Configure)
            Configure(options);
        // Port 0 is a sink's own socket (sACN's), the others the engine's.
        options.SocketFactory =
            factory ? std::move(factory) : [this](uint16_t port, const QString&) {
                auto socket = std::make_unique<TFakeSocket>(port == 0 ? 49152 : port);
                (port == 0 ? m_ownSocket : m_socket) = socket.get();
                return std::unique_ptr<IArtNetSocket>(std::move(socket));
            };
        m_engine = std::make_unique<TArtNetThread>(std::move(options));
        ASSERT_TRUE(m_clock->WaitForWaits(1));
    }
    // Moves the clock to the next deadline and waits until that cycle is done.
    void NextCycle()
    {
        const int waits = m_clock->Waits();
        m_clock->Advance(static_cast<int>(TFakeClock::Ms(m_clock->LastDeadline()) -
                                          TFakeClock::Ms(m_clock->Now())));
        ASSERT_TRUE(m_clock->WaitForWaits(waits + 1));
    }
    QStringList LogTexts()
    {
        QFile file(m_logDir.filePath("ArtNet_log.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList texts;
        for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n"))
            if (!line.isEmpty())
                texts << line.mid(26); // after the time stamp and three blanks
        return texts;
    }

    std::function<void(TArtNetOptions&)> Configure;
    QTemporaryDir m_logDir;
    std::shared_ptr<TFakeClock> m_clock = std::make_shared<TFakeClock>();
    TFakeSocket* m_socket = nullptr;
    TFakeSocket* m_ownSocket = nullptr; // the last sink's own socket opened
    TRecordingReceiver m_receiver;
    size_t m_triggerCapacity = 16384;
    std::unique_ptr<TArtNetThread> m_engine;
};
