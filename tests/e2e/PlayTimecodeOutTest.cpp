// kinetra-cli play --timecode-out: while the 25 fps film plays, ArtTimeCode of its time (its
// TimecodeStart 10:00:00:00 added) reaches kinetra-cli timecode --json on 127.0.0.2, one
// frame after another, and stops with the film.

#include "ArtDmxCapture.h"
#include "support/CoreApplication.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kOutFilmMs = 4000;
constexpr int64_t kOutStartMs = 36'000'000; // 10:00:00:00
constexpr int kOutFrameMs = 40;

TEST(PlayTimecodeOut, TheFilmsTimeGoesOutFrameByFrame)
{
    EnsureCoreApplication();
    QTemporaryDir dir;
    const QString scenario = dir.filePath("czas.scr");
    WriteFile(scenario, FilmTimeScenario(KINETRA_E2E_FILM, kOutFilmMs)
                            .replace("<TimeLinePanels>",
                                     "<TimecodeStart>36000000</TimecodeStart><TimeLinePanels>"));
    const uint16_t receiverPort = FreeUdpPort();
    const QString port = QString::number(receiverPort);
    QProcess receiver;
    receiver.start(KINETRA_CLI, {"timecode", "--json", "--bind", "127.0.0.2", "--port", port,
                                 "--seconds", "30"});
    ASSERT_TRUE(receiver.waitForStarted(5000));
    // The show starts once the receiver listens, however late a busy machine lets it.
    ASSERT_TRUE(AwaitUdpListener("127.0.0.2", receiverPort, 20'000));
    QProcess show;
    show.start(KINETRA_CLI, {"play", scenario, "--dest", "127.0.0.2", "--bind", "127.0.0.1",
                             "--port", port, "--interval", "20", "--headless", "--timecode-out"});
    ASSERT_TRUE(show.waitForStarted(5000));
    ASSERT_TRUE(show.waitForFinished(30'000));
    const QByteArray errors = show.readAllStandardError();
    EXPECT_EQ(show.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Timecode out: 25 fps to 127.0.0.2")) << errors.toStdString();
    receiver.kill();
    receiver.waitForFinished(5000);

    std::vector<int64_t> ms;
    for (const QByteArray& line : receiver.readAllStandardOutput().split('\n')) {
        const QJsonObject frame = QJsonDocument::fromJson(line).object();
        if (frame.isEmpty())
            continue;
        EXPECT_EQ(frame["type"].toString(), "25");
        EXPECT_TRUE(frame["src"].toString().startsWith("127.0.0.1:")) << line.toStdString();
        ms.push_back(frame["ms"].toInteger());
    }
    // Most of the film's 100 frames, each once and in order; a busy machine may let the
    // film's reports fall a frame behind, never run back.
    ASSERT_GE(ms.size(), 80u) << errors.toStdString();
    EXPECT_LT(ms.front(), kOutStartMs + 500);
    EXPECT_GE(ms.front(), kOutStartMs);
    EXPECT_GT(ms.back(), kOutStartMs + kOutFilmMs - 500);
    EXPECT_LE(ms.back(), kOutStartMs + kOutFilmMs);
    size_t oneFrameSteps = 0;
    for (size_t i = 1; i < ms.size(); ++i) {
        ASSERT_GT(ms[i], ms[i - 1]) << i;
        oneFrameSteps += ms[i] - ms[i - 1] == kOutFrameMs;
    }
    EXPECT_GE(oneFrameSteps, ms.size() * 9 / 10);
}

} // namespace
