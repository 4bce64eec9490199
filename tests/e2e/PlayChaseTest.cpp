// kinetra-cli play --chase: the film follows timecode made here (LTC in a WAV file, or
// ArtTimeCode from kinetra-cli timecode --send) from 10:00:01:00, the scenario's film time 0
// being 10:00:00:00; channels 1-2 carry the film time on 127.0.0.2.

#include "ArtDmxCapture.h"
#include "support/CoreApplication.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/LtcSignal.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kChaseFilmMs = 4000;
constexpr int kChaseIntervalMs = 20;
constexpr int kChaseFrameMs = 40;
constexpr int kTimecodeFromMs = 1000; // the film time the timecode starts at
// A show that follows at all, however slow the machine (a sanitizer's build runs far behind);
// that it never played on its own clock from 0 is checked apart.
constexpr int kFollowMs = kChaseFilmMs / 2;

class PlayChaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        scenario = dir.filePath("czas.scr");
        WriteFile(scenario,
                  FilmTimeScenario(KINETRA_E2E_FILM, kChaseFilmMs)
                      .replace("<TimeLinePanels>",
                               "<TimecodeStart>36000000</TimecodeStart><TimeLinePanels>"));
        ASSERT_TRUE(capture.Bound());
    }

    // Plays the show chasing source; sender, when given, is started once the show says it
    // chases. Runs until the show ends.
    void Play(const QString& source, const QStringList& sender = {})
    {
        QProcess cli;
        cli.start(KINETRA_CLI,
                  {"play", scenario, "--dest", "127.0.0.2", "--bind", "127.0.0.1", "--port",
                   QString::number(port), "--interval", QString::number(kChaseIntervalMs),
                   "--headless", "--chase", source});
        ASSERT_TRUE(cli.waitForStarted(5000));
        QProcess timecode;
        const QRegularExpression locked(
            QStringLiteral("Timecode locked: seek to film time (\\d+)"));
        const double start = SteadyMs();
        while (SteadyMs() - start < 20'000 && cli.state() != QProcess::NotRunning) {
            capture.Poll();
            cli.waitForReadyRead(0);
            errors += cli.readAllStandardError();
            if (timecodeAt < 0 && errors.contains("chasing")) {
                timecodeAt = SteadyMs();
                if (!sender.isEmpty()) {
                    timecode.start(KINETRA_CLI, QStringList{"timecode", "--send"} + sender);
                    ASSERT_TRUE(timecode.waitForStarted(5000));
                }
            }
            const auto match = locked.match(QString::fromUtf8(errors));
            if (lockedAt < 0 && match.hasMatch()) {
                lockedAt = SteadyMs();
                lockedFilmTime = match.captured(1).toInt();
            }
        }
        for (const double end = SteadyMs(); SteadyMs() - end < 200;)
            capture.Poll();
        errors += cli.readAllStandardError();
        timecode.waitForFinished(5000);
        ASSERT_EQ(cli.state(), QProcess::NotRunning)
            << "the show did not end: " << errors.toStdString();
        EXPECT_EQ(cli.exitCode(), 0) << errors.toStdString();
    }

    // Waiting, the devices rested and the film never played from its start; locked, each
    // frame carries the timecode's film time then, within kFollowMs either way: the film follows
    // the timecode, not a clock of its own. How closely it follows is no bound here, as a busy
    // machine delays this loop's view of the wire and of the timecode's start alike. The
    // timecode may have started up to lateStart ms after timecodeAt.
    void ExpectTheTimecodesFilmTime(double lateStart)
    {
        ASSERT_GT(lockedAt, 0) << errors.toStdString();
        EXPECT_GE(lockedFilmTime, kTimecodeFromMs);
        EXPECT_LT(lockedFilmTime, kChaseFilmMs / 2) << "locked late";
        for (const TCapturedFrame& f : capture.Frames)
            ASSERT_FALSE(f.wide() > 0 && f.wide() < kTimecodeFromMs - kChaseFrameMs) << f.wide();
        int carried = 0;
        for (const TCapturedFrame& f : capture.Frames) {
            if (f.ms < lockedAt + 100 || f.wide() < kTimecodeFromMs ||
                f.wide() > kChaseFilmMs - 100)
                continue;
            ++carried;
            const double timecode = kTimecodeFromMs + (f.ms - timecodeAt);
            EXPECT_LE(f.wide() - timecode, kFollowMs) << "at film time " << f.wide();
            EXPECT_GE(f.wide() - timecode, -(kFollowMs + lateStart)) << "at " << f.wide();
        }
        EXPECT_GE(carried, 30) << errors.toStdString();
        EXPECT_TRUE(capture.Frames.back().allZero());
    }

    QTemporaryDir dir;
    QString scenario;
    const uint16_t port = FreeUdpPort();
    TArtDmxCapture capture{"127.0.0.2", port};
    QByteArray errors;
    double timecodeAt = -1; // when the timecode started, or just before
    double lockedAt = -1;
    int lockedFilmTime = -1;
};

TEST_F(PlayChaseTest, LtcFromAFile)
{
    // Stopping 0.2 s before the film's end: the film freewheels into its end, which ends the
    // show (timecode running past the end would put the show at rest and keep it armed).
    const QString ltc = dir.filePath("ltc.wav");
    WriteFile(ltc,
              WavBytes({}, InterleavedSamples(
                               {EncodeLtc({10, 0, 1, 0, TTimecodeType::Ebu}, 70, 48000).Samples})));
    Play("ltc-file:" + ltc);
    ExpectTheTimecodesFilmTime(0); // the file starts playing before the show says so
}

TEST_F(PlayChaseTest, ArtTimeCodeOnTheEnginesPort)
{
    Play("artnet", {"--from", "10:00:01:00", "--type", "25", "--to", "127.0.0.1", "--port",
                    QString::number(port), "--from-port", "0", "--count", "70"});
    // The sender's own start-up comes between.
    ExpectTheTimecodesFilmTime(300);
    EXPECT_TRUE(errors.contains("chasing artnet")) << errors.toStdString();
}

} // namespace
