// libmpv as the player sets it up: it plays the local file it is handed and reaches nothing
// else, whatever the film's name or its content says. A loopback web server counts the
// connections it gets; a stand-in youtube-dl first on PATH leaves a mark when run.

#include "media/MpvPlayer.h"
#include "support/CoreApplication.h"
#include "support/FileWriting.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MpvConfinementTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(web.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QObject::connect(&web, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = web.nextPendingConnection()) {
                ++connections;
                client->abort();
                client->deleteLater();
            }
        });
        for (const char* tool : {"youtube-dl", "yt-dlp"}) {
            const QString script = dir.filePath(QStringLiteral("bin/") + tool);
            QDir().mkpath(dir.filePath("bin"));
            WriteFile(script, "#!/bin/sh\ntouch \"" + QFile::encodeName(mark()) + "\"\nexit 1\n");
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + oldPath);
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
        player = std::make_unique<TMpvPlayer>(TMpvPlayerOptions{},
                                              [this](const QString& l) { logLines << l; });
        ASSERT_TRUE(player->IsValid());
        player->OnPlayerOpened = [this](TVideoPlayer&) { ++opened; };
        player->OnPlayerError = [this](TVideoPlayer&, const QString&) { ++errors; };
    }

    void TearDown() override
    {
        player.reset();
        QDir::setCurrent(oldCurrent);
        qputenv("PATH", oldPath);
    }

    QString mark() const { return dir.filePath(QStringLiteral("youtube-dl-ran")); }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(web.serverPort()).arg(path);
    }

    // Opened, or failed: whichever the player reports first.
    void open(const QString& name)
    {
        player->AutoStartPlayer = false;
        player->PlayerFileName = name;
        if (player->OpenPlayer()) {
            EXPECT_TRUE(WaitFor([this] { return opened > 0 || errors > 0; }, 15'000));
        }
    }

    QTemporaryDir dir;
    QTcpServer web;
    int connections = 0;
    QByteArray oldPath;
    QString oldCurrent;
    std::unique_ptr<TMpvPlayer> player;
    QStringList logLines;
    int opened = 0;
    int errors = 0;
};

TEST_F(MpvConfinementTest, LibmpvTakesEveryOptionOfTheConfinement)
{
    for (const QString& line : logLines)
        EXPECT_FALSE(line.contains(QStringLiteral("odrzucił"))) << line.toStdString();
}

// "http://127.0.0.1:PORT/film.mp4" names a file when the current folder has a folder "http:":
// that file is what plays, and the web server hears nothing.
TEST_F(MpvConfinementTest, ANameThatReadsAsAUrlPlaysTheLocalFileItNames)
{
    const QString local = QStringLiteral("http:/127.0.0.1:%1").arg(web.serverPort());
    ASSERT_TRUE(QDir().mkpath(local));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_TEST_FILM), local + "/film.mp4"));
    open(url("film.mp4"));
    EXPECT_EQ(opened, 1) << logLines.join('\n').toStdString();
    EXPECT_EQ(connections, 0);
}

// A generator, memory, the youtube-dl hook: names with a protocol are files that do not exist.
TEST_F(MpvConfinementTest, ProtocolNamesOpenNothing)
{
    for (const QString& name :
         {QStringLiteral("av://lavfi:testsrc"), QStringLiteral("memory://hello"),
          QStringLiteral("ytdl://kinetra-test"), url("film.mp4")}) {
        SCOPED_TRACE(name.toStdString());
        opened = errors = 0;
        open(name);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(errors, 1);
    }
    EXPECT_EQ(connections, 0);
    EXPECT_FALSE(QFile::exists(mark())) << "youtube-dl was run";
}

// A local "film" whose content is a playlist or an HLS list of web addresses: not followed.
TEST_F(MpvConfinementTest, AFilmFileHoldingAListOfAddressesIsNotFollowed)
{
    const QByteArray lists[] = {
        "#EXTM3U\n" + url("served.mp4").toUtf8() + "\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + url("served.mp4").toUtf8() +
            "\n#EXT-X-ENDLIST\n",
        "[playlist]\nFile1=" + url("served.mp4").toUtf8() + "\nNumberOfEntries=1\n",
    };
    for (const QByteArray& list : lists) {
        SCOPED_TRACE(list.constData());
        WriteFile(dir.filePath("list.mp4"), list);
        opened = errors = 0;
        open(dir.filePath("list.mp4"));
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(connections, 0);
    }
}

} // namespace
