#include "core/InstanceGuard.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/InstanceChannel.h"
#include "core/InstanceServer.h"
#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The environment's runtime folder for one test, put back afterwards.
class TRuntimeEnvironment
{
public:
    TRuntimeEnvironment() : m_runtime(qgetenv("XDG_RUNTIME_DIR")), m_temporary(qgetenv("TMPDIR")) {}
    ~TRuntimeEnvironment()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("TMPDIR", m_temporary);
    }

private:
    QByteArray m_runtime;
    QByteArray m_temporary;
};

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "test_core";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

mode_t modeOf(const QByteArray& name)
{
    struct stat info
    {
    };
    return ::lstat(name.constData(), &info) == 0 ? info.st_mode : 0;
}

TEST(RuntimeFolder, FollowsXdgRuntimeDirAndMakesTheFallbackClosed)
{
    TRuntimeEnvironment restore;
    qputenv("TMPDIR", TestHomeFolder().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", "relative/ignored");
    const QString fallback = TestHomeFolder() + QStringLiteral("/kinetra-%1/").arg(getuid());
    const TRuntimeFolder made = CheckRuntimeFolder();
    EXPECT_EQ(made.Path, fallback);
    EXPECT_TRUE(made.Usable());
    EXPECT_EQ(modeOf(QFile::encodeName(fallback)) & 0777, 0700u) << "the owner's alone";
    qputenv("XDG_RUNTIME_DIR", TestHomeFolder().toLocal8Bit());
    EXPECT_EQ(CheckRuntimeFolder().Path, QDir::cleanPath(TestHomeFolder()) + "/");
}

// Another user can make the folder in /tmp before this one: anything but a closed folder of
// this user's own is refused, and the reason names the folder, in Polish and in English.
TEST(RuntimeFolder, AnyFolderButAClosedOneOfOurOwnIsRefused)
{
    TRuntimeEnvironment restore;
    const QByteArray base = QFile::encodeName(TestHomeFolder()) + "/hostile";
    ASSERT_EQ(::mkdir(base.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((base + "/real").constData(), 0700), 0);
    struct TCase
    {
        const char* name;
        std::function<bool(const QByteArray&)> make;
        TRuntimeFolderFault fault;
        const char* polish;
        const char* english;
    };
    const bool root = ::getuid() == 0;
    const std::vector<TCase> cases = {
        {"link",
         [&](const QByteArray& at) {
             return ::symlink((base + "/real").constData(), at.constData()) == 0;
         },
         TRuntimeFolderFault::NotAFolder, "dowiązaniem", "a link"},
        {"file",
         [](const QByteArray& at) {
             return QFile(QFile::decodeName(at)).open(QIODevice::WriteOnly);
         },
         TRuntimeFolderFault::NotAFolder, "nie jest folderem", "not a folder"},
        {"open",
         [](const QByteArray& at) {
             return ::mkdir(at.constData(), 0700) == 0 && ::chmod(at.constData(), 0755) == 0;
         },
         TRuntimeFolderFault::OpenToOthers, "uprawnienia 755", "mode 755"},
        {"group",
         [](const QByteArray& at) {
             return ::mkdir(at.constData(), 0700) == 0 && ::chmod(at.constData(), 0770) == 0;
         },
         TRuntimeFolderFault::OpenToOthers, "uprawnienia 770", "mode 770"},
        {"theirs",
         [root](const QByteArray& at) {
             return root && ::mkdir(at.constData(), 0700) == 0 &&
                    ::chown(at.constData(), 4321, 4321) == 0;
         },
         TRuntimeFolderFault::OtherOwner, "innego użytkownika (nr 4321)",
         "another user (uid 4321)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray folder = base + "/" + c.name;
        if (!c.make(folder)) {
            EXPECT_FALSE(root) << "could not make the case";
            continue;
        }
        qputenv("XDG_RUNTIME_DIR", folder);
        const TRuntimeFolder checked = CheckRuntimeFolder();
        EXPECT_EQ(checked.Fault, c.fault);
        EXPECT_TRUE(RuntimeFolderFaultText(checked).contains(QFile::decodeName(folder)));
        EXPECT_TRUE(RuntimeFolderFaultText(checked).contains(QString::fromUtf8(c.polish)))
            << RuntimeFolderFaultText(checked).toStdString();
        EXPECT_TRUE(RuntimeFolderFaultEnglish(checked).contains(QString::fromUtf8(c.english)))
            << RuntimeFolderFaultEnglish(checked).toStdString();
        // Nothing is done in it: no lock taken, no file made there.
        TInstanceGuard guard;
        EXPECT_FALSE(guard.Acquire());
        EXPECT_FALSE(DesktopProgramRuns(guard.Folder()));
        EXPECT_EQ(modeOf(folder + "/Kinetra.lock"), 0u);
        EXPECT_EQ(modeOf(base + "/real/Kinetra.lock"), 0u) << "the link was followed";
    }
    std::filesystem::remove_all(base.toStdString());
}

// A lock file that is a link, or that is not this user's, is never taken for the lock, nor
// written through.
TEST(InstanceGuard, ALockFileThatIsALinkOrNotOursIsNotTaken)
{
    TRuntimeEnvironment restore;
    const QByteArray folder = QFile::encodeName(TestHomeFolder()) + "/linked-lock";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", folder);
    const QByteArray target = QFile::encodeName(TestHomeFolder()) + "/victim.txt";
    {
        QFile file(QFile::decodeName(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me\n");
    }
    ASSERT_EQ(::symlink(target.constData(), (folder + "/Kinetra.lock").constData()), 0);
    {
        TInstanceGuard guard;
        EXPECT_FALSE(guard.Acquire());
    }
    QFile victim(QFile::decodeName(target));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "keep me\n");
    if (::getuid() == 0) {
        ASSERT_EQ(::unlink((folder + "/Kinetra.lock").constData()), 0);
        {
            TFileLock theirs(QFile::decodeName(folder + "/Kinetra.lock"));
            ASSERT_TRUE(theirs.TryLock());
        }
        ASSERT_EQ(::chown((folder + "/Kinetra.lock").constData(), 4321, 4321), 0);
        TInstanceGuard guard;
        EXPECT_FALSE(guard.Acquire()) << "another user's lock file";
        EXPECT_EQ(TFileLock::Holder(QFile::decodeName(folder + "/Kinetra.lock")), 0);
    }
    std::filesystem::remove_all(folder.toStdString());
    ::unlink(target.constData());
}

// The running program answers on its channel: where it sends (as the settings window last
// set it), and the requests of a second start, which reach the main thread with the file
// name's own bytes. When it has gone, nothing answers.
TEST(InstanceGuard, TheHolderAnswersOnItsChannelWhileItRuns)
{
    application();
    TInstanceGuard probe;
    EXPECT_FALSE(RunningDesktopOutput(probe.Folder()));
    int fronts = 0;
    QStringList opened;
    Qt::HANDLE openedOn = nullptr;
    {
        TInstanceGuard first;
        ASSERT_TRUE(first.Acquire());
        TInstanceRequests requests;
        requests.BringToFront = [&] { ++fronts; };
        requests.OpenFile = [&](const QString& name) {
            opened << name;
            openedOn = QThread::currentThreadId();
        };
        TInstanceServer server(first, {true, QStringLiteral(" 127.0.0.2 "), 6454},
                               std::move(requests));
        ASSERT_TRUE(server.IsListening());
        TInstanceGuard second;
        EXPECT_FALSE(second.Acquire());
        EXPECT_TRUE(DesktopProgramRuns(second.Folder()));
        std::optional<TDesktopOutput> output = RunningDesktopOutput(second.Folder());
        ASSERT_TRUE(output);
        EXPECT_TRUE(output->Enabled);
        EXPECT_EQ(output->Destination, "127.0.0.2");
        EXPECT_EQ(output->Port, 6454);
        AnnounceDesktopOutput({false, QStringLiteral("Sala 2.local"), 6455});
        output = RunningDesktopOutput(second.Folder());
        ASSERT_TRUE(output);
        EXPECT_FALSE(output->Enabled);
        EXPECT_EQ(output->Destination, "Sala 2.local");
        EXPECT_EQ(output->Port, 6455);

        const std::chrono::milliseconds wait(3000);
        EXPECT_EQ(AskRunningInstance(second.Folder(), kAskFront, wait), QByteArray(kAnswerOk));
        const QString raw = DecodeFileName("/pokazy/\xff\xfe fotele\n.scr");
        EXPECT_EQ(AskRunningInstance(second.Folder(), OpenRequest(raw), wait),
                  QByteArray(kAnswerOk));
        EXPECT_EQ(AskRunningInstance(second.Folder(), "kill 1", wait), QByteArray("?"));
        EXPECT_TRUE(WaitFor([&] { return fronts == 1 && opened.size() == 1; }, 5000));
        EXPECT_EQ(opened, QStringList{raw});
        EXPECT_EQ(openedOn, QThread::currentThreadId()) << "run on the main thread";
    }
    EXPECT_FALSE(RunningDesktopOutput(probe.Folder()));
    EXPECT_FALSE(AskRunningInstance(probe.Folder(), kAskFront, std::chrono::milliseconds(0)));
    TInstanceGuard next;
    EXPECT_TRUE(next.Acquire());
}

// A runtime folder whose name is not UTF-8 is the one used: the lock and the channel are
// there, and no twin folder under a replaced name appears beside it.
TEST(InstanceGuard, ARuntimeFolderWithRawBytesIsUsedAsItIs)
{
    application();
    TRuntimeEnvironment restore;
    const QByteArray parent = QFile::encodeName(TestHomeFolder()) + "/raw-runtime";
    const QByteArray folder = parent + "/\xff\xfe-run";
    ASSERT_EQ(::mkdir(parent.constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", folder);
    EXPECT_EQ(EncodeFileName(CheckRuntimeFolder().Path), folder + '/');
    EXPECT_EQ(modeOf(folder) & 0777, 0700u) << "made on its own bytes";
    {
        TInstanceGuard guard;
        ASSERT_TRUE(guard.Acquire());
        TInstanceServer server(guard, {true, QStringLiteral("127.0.0.3"), 6455}, {});
        EXPECT_TRUE(S_ISREG(modeOf(folder + "/Kinetra.lock")));
        EXPECT_TRUE(S_ISSOCK(modeOf(folder + "/Kinetra.socket")));
        EXPECT_EQ(modeOf(folder + "/Kinetra.socket") & 0777, 0600u);
        TInstanceGuard second;
        EXPECT_FALSE(second.Acquire());
        const std::optional<TDesktopOutput> output = RunningDesktopOutput(second.Folder());
        ASSERT_TRUE(output);
        EXPECT_EQ(output->Destination, "127.0.0.3");
        EXPECT_EQ(output->Port, 6455);
    }
    EXPECT_EQ(modeOf(folder + "/Kinetra.socket"), 0u) << "the channel goes with the program";
    const QStringList names = FolderEntries(DecodeFileName(parent));
    EXPECT_EQ(names, QStringList{DecodeFileName(QByteArray("\xff\xfe-run"))});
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
