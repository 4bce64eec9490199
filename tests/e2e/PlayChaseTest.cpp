// kinetra-cli play --chase ltc-file: the film follows LTC generated here, from a scenario
// whose film time 0 is 10:00:00:00; channels 1-2 carry the film time on 127.0.0.2.

#include "ArtDmxCapture.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/LtcSignal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kChaseFilmMs = 4000;
constexpr int kChaseIntervalMs = 20;
constexpr int kChaseFrameMs = 40;
constexpr int kLtcFromMs = 1000; // the film time the LTC starts at

TEST(PlayChase, TheWireCarriesTheTimecodesFilmTime)
{
    static int argc = 1;
    static char name[] = "test_e2e";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QTemporaryDir dir;
    const QString scenario = dir.filePath("czas.scr");
    WriteFile(scenario, FilmTimeScenario(KINETRA_E2E_FILM, kChaseFilmMs)
                            .replace("<TimeLinePanels>",
                                     "<TimecodeStart>36000000</TimecodeStart><TimeLinePanels>"));
    // From 10:00:01:00 to a second past the film's end, which ends the show.
    const QString ltc = dir.filePath("ltc.wav");
    const TLtcSignal signal = EncodeLtc({10, 0, 1, 0, TTimecodeType::Ebu}, 100, 48000);
    WriteFile(ltc, WavBytes({}, InterleavedSamples({signal.Samples})));

    const uint16_t port = FreeUdpPort();
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    QProcess cli;
    cli.start(KINETRA_CLI,
              {"play", scenario, "--dest", "127.0.0.2", "--bind", "127.0.0.1", "--port",
               QString::number(port), "--interval", QString::number(kChaseIntervalMs), "--headless",
               "--chase", "ltc-file:" + ltc});
    ASSERT_TRUE(cli.waitForStarted(5000));
    QByteArray errors;
    double chasingSeen = -1; // when the source's start was seen: it started before
    const double start = SteadyMs();
    while (SteadyMs() - start < 20'000 && cli.state() != QProcess::NotRunning) {
        capture.Poll();
        cli.waitForReadyRead(0);
        errors += cli.readAllStandardError();
        if (chasingSeen < 0 && errors.contains("chasing ltc-file:"))
            chasingSeen = SteadyMs();
    }
    for (const double end = SteadyMs(); SteadyMs() - end < 200;)
        capture.Poll();
    errors += cli.readAllStandardError();
    ASSERT_EQ(cli.state(), QProcess::NotRunning) << "the show did not end";
    EXPECT_EQ(cli.exitCode(), 0) << errors.toStdString();
    ASSERT_GT(chasingSeen, 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Timecode locked")) << errors.toStdString();

    // Waiting, the devices rested; the film never played from its start.
    for (const TCapturedFrame& f : capture.Frames)
        ASSERT_FALSE(f.wide() > 0 && f.wide() < kLtcFromMs - kChaseFrameMs) << f.wide();
    // Locked, each frame carries the timecode's film time then, less at most an interval
    // and a frame, or ahead by up to a frame (a seek lands on the first of the film's frames
    // at or after the time sought), with room for the 20 ms this loop may be late in seeing
    // the source start and for a busy machine. The timecode ran from kLtcFromMs then.
    int carried = 0;
    for (const TCapturedFrame& f : capture.Frames) {
        if (f.wide() < kLtcFromMs + 100 || f.wide() > kChaseFilmMs - 100)
            continue;
        ++carried;
        const double timecode = kLtcFromMs + (f.ms - chasingSeen);
        EXPECT_LE(f.wide() - timecode, kChaseFrameMs + 50) << "at film time " << f.wide();
        EXPECT_GE(f.wide() - timecode, -(kChaseIntervalMs + kChaseFrameMs + 30))
            << "at " << f.wide();
    }
    EXPECT_GE(carried, 60) << errors.toStdString();
    EXPECT_TRUE(capture.Frames.back().allZero());
}

} // namespace
