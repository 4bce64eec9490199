// LTC through a real sound server: a private PulseAudio daemon (its own runtime folder, a
// null sink "kino_ltc", ended by its pid) plays a WAV made here into the sink, and the
// capture source decodes it from the sink's monitor. Skipped, saying why, where no daemon
// can start.

#include "TimecodePrint.h"
#include "support/FileWriting.h"
#include "support/LtcSignal.h"
#include "support/ProcessSignal.h"
#include "timecode/LtcCaptureSource.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

class LtcCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString daemon = QStandardPaths::findExecutable("pulseaudio");
        if (daemon.isEmpty() || QStandardPaths::findExecutable("paplay").isEmpty())
            GTEST_SKIP() << "no PulseAudio here (pulseaudio, paplay): install-deps --tests adds "
                            "them";
        const QString socket = m_dir.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", m_dir.path());
        environment.insert("HOME", m_dir.path());
        environment.remove("PULSE_SERVER");
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(daemon, {"-n", "--daemonize=no", "--exit-idle-time=60", "--disable-shm=yes",
                                "--use-pid-file=no", "--log-target=stderr", "-L",
                                "module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                "-L", "module-null-sink sink_name=kino_ltc rate=48000 channels=1"});
        if (!m_daemon.waitForStarted(5000))
            GTEST_SKIP() << "PulseAudio could not start: " << m_daemon.errorString().toStdString();
        // The server stands once its socket is there; libpulse here and paplay find it so.
        m_server = "unix:" + socket;
        qputenv("PULSE_SERVER", m_server.toUtf8());
        QDeadlineTimer deadline(10'000);
        while (!QFileInfo::exists(socket) && m_daemon.state() == QProcess::Running &&
               !deadline.hasExpired())
            m_daemon.waitForReadyRead(20);
        if (!QFileInfo::exists(socket))
            GTEST_SKIP() << "PulseAudio did not come up: " << m_daemon.readAll().toStdString();
    }

    void TearDown() override
    {
        SignalProcess(m_player, SIGKILL);
        m_player.waitForFinished(5000);
        SignalProcess(m_daemon, SIGTERM);
        if (!m_daemon.waitForFinished(5000)) {
            SignalProcess(m_daemon, SIGKILL);
            m_daemon.waitForFinished(5000);
        }
        qunsetenv("PULSE_SERVER");
    }

    void Play(const QString& wav)
    {
        m_player.start("paplay", {"--server=" + m_server, "-d", "kino_ltc", wav});
        ASSERT_TRUE(m_player.waitForStarted(5000));
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_player;
    QString m_server;
};

TEST_F(LtcCaptureTest, DecodesWhatPlaysIntoTheNullSinkFromItsMonitor)
{
    const QString wav = m_dir.filePath("ltc.wav");
    const TTimecode first{10, 0, 0, 0, TTimecodeType::Ebu};
    WriteFile(wav, WavBytes({}, InterleavedSamples({EncodeLtc(first, 75, 48000).Samples})));
    QString error;
    std::atomic<bool> ended = false;
    const std::unique_ptr<TLtcCaptureSource> source =
        TLtcCaptureSource::Open("kino_ltc.monitor", error, [&](const QString&) { ended = true; });
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->Description(), "ltc:kino_ltc.monitor");
    Play(wav);

    std::vector<TTimedTimecode> taken;
    for (QDeadlineTimer deadline(15'000); taken.size() < 40 && !deadline.hasExpired();) {
        for (TTimedTimecode& value : source->TakeTimecode())
            taken.push_back(std::move(value));
        ASSERT_FALSE(ended);
        std::this_thread::sleep_for(10ms); // the show's poll; the capture has its own thread
    }
    ASSERT_GE(taken.size(), 40u);
    // The stream's first frame may be cut by the start of the capture; from the second on
    // each follows the last, later on the clock. How far apart they come is as late as the
    // server's fragments were, which a busy machine varies: the chase benchmark measures it.
    for (size_t i = 2; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].Arrival.Timecode, NextTimecodeFrame(taken[i - 1].Arrival.Timecode)) << i;
        EXPECT_GT(taken[i].At, taken[i - 1].At) << i;
    }
    EXPECT_EQ(taken[1].Arrival.Timecode.Type, TTimecodeType::Ebu);
    EXPECT_EQ(taken[1].Arrival.Timecode.Hours, 10);
    EXPECT_EQ(taken[1].Arrival.Timecode.Minutes, 0);
    EXPECT_EQ(taken[1].Arrival.Timecode.Seconds, 0);
}

TEST_F(LtcCaptureTest, AnUnknownSourceIsRefusedAndAServerGoneEndsTheCaptureWithALine)
{
    QString error;
    EXPECT_FALSE(TLtcCaptureSource::Open("brak.monitor", error));
    EXPECT_TRUE(error.startsWith("sound server source brak.monitor: ")) << error.toStdString();

    std::mutex lock;
    QStringList lines;
    const std::unique_ptr<TLtcCaptureSource> source =
        TLtcCaptureSource::Open("", error, [&](const QString& line) {
            std::lock_guard guard(lock);
            lines << line;
        });
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->Description(), "ltc");
    SignalProcess(m_daemon, SIGKILL);
    ASSERT_TRUE(m_daemon.waitForFinished(5000));
    QDeadlineTimer deadline(5000);
    for (;;) {
        {
            std::lock_guard guard(lock);
            if (!lines.isEmpty() || deadline.hasExpired())
                break;
        }
        std::this_thread::sleep_for(5ms);
    }
    std::lock_guard guard(lock);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Timecode: the capture of ltc ended: "))
        << lines[0].toStdString();
}

} // namespace
