#include "core/InstanceGuard.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(InstanceGuard, OneHolderAtATimeAndItsOutputIsReadWhileItRuns)
{
    EXPECT_FALSE(RunningDesktopOutput());
    {
        TInstanceGuard first;
        ASSERT_TRUE(first.Acquire());
        ASSERT_TRUE(first.AnnounceOutput({true, QStringLiteral(" 127.0.0.2 "), 6454}));
        TInstanceGuard second;
        EXPECT_FALSE(second.Acquire());
        EXPECT_EQ(second.RunningInstance(), ::getpid());
        const std::optional<TDesktopOutput> output = RunningDesktopOutput();
        ASSERT_TRUE(output);
        EXPECT_TRUE(output->Enabled);
        EXPECT_EQ(output->Destination, "127.0.0.2");
        EXPECT_EQ(output->Port, 6454);
    }
    // Gone with its holder; what it announced is no longer believed.
    EXPECT_FALSE(RunningDesktopOutput());
    TInstanceGuard next;
    EXPECT_TRUE(next.Acquire());
    EXPECT_EQ(next.RunningInstance(), 0);
    // The earlier holder's announcement is not taken for the new holder's.
    EXPECT_FALSE(RunningDesktopOutput());
}

TEST(InstanceGuard, RuntimeFolderFollowsXdgRuntimeDir)
{
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", TestHomeFolder().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", "relative/ignored");
    const QString fallback = TestHomeFolder() + QStringLiteral("/kinetra-%1/").arg(getuid());
    EXPECT_EQ(GetRuntimeFolder(), fallback);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the owner's alone";
    qputenv("XDG_RUNTIME_DIR", old);
    qputenv("TMPDIR", oldTemporary);
    EXPECT_EQ(GetRuntimeFolder(), QDir::cleanPath(QString::fromLocal8Bit(old)) + "/");
}

// A runtime folder whose name is not UTF-8 is the one used: the lock and the announced output
// are there, and no twin folder under a replaced name appears beside it.
TEST(InstanceGuard, ARuntimeFolderWithRawBytesIsUsedAsItIs)
{
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray parent = QFile::encodeName(TestHomeFolder()) + "/raw-runtime";
    const QByteArray folder = parent + "/\xff\xfe-run";
    ASSERT_EQ(::mkdir(parent.constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", folder);
    EXPECT_EQ(EncodeFileName(GetRuntimeFolder()), folder + '/');
    struct stat info
    {
    };
    EXPECT_EQ(::stat(folder.constData(), &info), 0) << "made on its own bytes";
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    {
        TInstanceGuard guard;
        ASSERT_TRUE(guard.Acquire());
        ASSERT_TRUE(guard.AnnounceOutput({true, QStringLiteral("127.0.0.3"), 6455}));
        EXPECT_EQ(::stat((folder + "/Kinetra.lock").constData(), &info), 0);
        EXPECT_EQ(::stat((folder + "/Kinetra.output").constData(), &info), 0);
        TInstanceGuard second;
        EXPECT_FALSE(second.Acquire());
        const std::optional<TDesktopOutput> output = RunningDesktopOutput();
        ASSERT_TRUE(output);
        EXPECT_EQ(output->Destination, "127.0.0.3");
        EXPECT_EQ(output->Port, 6455);
    }
    TInstanceGuard next;
    ASSERT_TRUE(next.Acquire());
    EXPECT_NE(::stat((folder + "/Kinetra.output").constData(), &info), 0)
        << "the earlier holder's announcement is removed";
    const QStringList names = FolderEntries(DecodeFileName(parent));
    EXPECT_EQ(names, QStringList{DecodeFileName(QByteArray("\xff\xfe-run"))});
    qputenv("XDG_RUNTIME_DIR", old);
    std::filesystem::remove_all(parent.toStdString());
}

TEST(InstanceGuard, WhichFramesLandInTheDesktopShow)
{
    struct TCase
    {
        TDesktopOutput desktop;
        const char* destination;
        uint16_t port;
        bool lands;
    };
    const TCase cases[] = {
        {{true, "127.0.0.2", 6454}, "127.0.0.2", 6454, true},
        {{true, "127.0.0.2", 6454}, " 127.0.0.2", 6454, true},
        {{true, "127.0.0.2", 6454}, "127.0.0.3", 6454, false},
        {{true, "127.0.0.2", 6454}, "127.0.0.2", 6455, false},
        {{false, "127.0.0.2", 6454}, "127.0.0.2", 6454, false}, // its output is off
        {{true, "255.255.255.255", 6454}, "127.0.0.9", 6454, true},
        {{true, "127.0.0.2", 6454}, "255.255.255.255", 6454, true},
        {{true, "", 6454}, "127.0.0.9", 6454, true}, // empty is the broadcast default
        {{true, "Node.local", 6454}, "node.LOCAL", 6454, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SendsIntoDesktopShow(c.desktop, c.destination, c.port), c.lands)
            << c.desktop.Destination.toStdString() << " / " << c.destination;
}

} // namespace
