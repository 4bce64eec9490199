// A damaged settings file is read as far as it can be, reported once and copied aside before
// it is written over; a lock left by a run that died never blocks a save.
#include "core/SettingsDamage.h"
#include "core/FileLock.h"
#include "core/FileLogMsg.h"
#include "core/RegFileBackend.h"
#include "support/SettingsRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kArtNet = "Software\\Brevon\\Kinetra\\ArtNet";

// A file cut in the middle of one value, with intact values above and below.
const QByteArray kCut = "Windows Registry Editor Version 5.00\n"
                        "\n"
                        "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n"
                        "\"Enabled\"=dword:00000001\n"
                        "\"Mask\"=\"127.0.\n"
                        "\"Universe\"=dword:00000003\n"
                        "[HKEY_LOCAL_MACHINE\\Software]\n"
                        "\"Stray\"=dword:00000001\n"
                        "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra]\n"
                        "\"LeftScreenMonitor\"=dword:00000000\n";

class SettingsDamageFixture : public testing::Test
{
protected:
    QString fileName() const { return m_dir.filePath("Brevon/Kinetra.reg"); }
    void writeFile(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(m_dir.filePath("Brevon"));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(SettingsDamageFixture, IntactValuesAroundADamagedLineAreKept)
{
    writeFile(fileName(), kCut);
    {
        TRegFileBackend backend(fileName());
        EXPECT_EQ(backend.ReadDword(kArtNet, "Enabled"), 1u);
        EXPECT_EQ(backend.ReadDword(kArtNet, "Universe"), 3u);
        EXPECT_EQ(backend.ReadString(kArtNet, "Mask"), std::nullopt);
        EXPECT_EQ(backend.ReadDword(kSettingsRoot, "LeftScreenMonitor"), 0u);
        EXPECT_EQ(backend.ReadDword("Software", "Stray"), std::nullopt);

        const std::optional<TRegFileDamage> damage = backend.Damage();
        ASSERT_TRUE(damage);
        ASSERT_EQ(damage->skipped.size(), 3u);
        EXPECT_EQ(damage->skipped[0].number, 5);
        EXPECT_EQ(damage->skipped[0].text, "\"Mask\"=\"127.0.");
        EXPECT_EQ(damage->skipped[1].number, 7);
        EXPECT_EQ(damage->skipped[2].number, 8);
        EXPECT_EQ(damage->copyName, fileName() + ".bad");
        EXPECT_EQ(readFile(fileName() + ".bad"), kCut);

        ASSERT_TRUE(backend.WriteString(kArtNet, "Mask", "127.0.0.2"));
        ASSERT_TRUE(backend.Commit());
    }
    TRegFileBackend saved(fileName());
    EXPECT_FALSE(saved.Damage());
    EXPECT_EQ(saved.ReadDword(kArtNet, "Enabled"), 1u);
    EXPECT_EQ(saved.ReadDword(kArtNet, "Universe"), 3u);
    EXPECT_EQ(saved.ReadString(kArtNet, "Mask"), QString("127.0.0.2"));
    EXPECT_EQ(saved.ReadDword(kSettingsRoot, "LeftScreenMonitor"), 0u);
    EXPECT_EQ(readFile(fileName() + ".bad"), kCut);
}

// With no copy kept, the damaged file is never written over.
TEST_F(SettingsDamageFixture, WithoutACopyTheFileIsNeverWritten)
{
    writeFile(fileName(), "\x01\x02 not settings at all\n");
    ASSERT_TRUE(QDir().mkpath(fileName() + ".bad")); // a folder where the copy should go
    TRegFileBackend backend(fileName());
    const std::optional<TRegFileDamage> damage = backend.Damage();
    ASSERT_TRUE(damage);
    EXPECT_TRUE(damage->copyName.isEmpty());
    ASSERT_TRUE(backend.WriteDword(kArtNet, "Enabled", 1));
    EXPECT_FALSE(backend.Commit());
    EXPECT_EQ(readFile(fileName()), QByteArray("\x01\x02 not settings at all\n"));
    EXPECT_TRUE(SettingsDamageText(*damage).contains("nie zostaną zapisane"));
}

TEST_F(SettingsDamageFixture, TheLogListsTheLinesAndTheNoticeNamesTheCopy)
{
    writeFile(fileName(), kCut);
    const QString logName = m_dir.filePath("app_log.txt");
    std::optional<QString> notice;
    {
        TFileLogMsg log(logName);
        SetAppLog(&log);
        TRegFileBackend backend(fileName());
        notice = LogSettingsDamage(backend);
        SetAppLog(nullptr);
    }
    EXPECT_EQ(notice, "Pominięte wiersze: 3\nKopia pliku: " + fileName().toHtmlEscaped() + ".bad");
    const QString log = QString::fromUtf8(readFile(logName));
    EXPECT_TRUE(log.contains("line 5 skipped: \"Mask\"=\"127.0.")) << log.toStdString();
    EXPECT_TRUE(log.contains("line 8 skipped")) << log.toStdString();
    EXPECT_TRUE(log.contains("copy kept as " + fileName() + ".bad")) << log.toStdString();

    // A sound file: nothing to tell.
    writeFile(fileName(), "Windows Registry Editor Version 5.00\n");
    TRegFileBackend sound(fileName());
    EXPECT_EQ(LogSettingsDamage(sound), std::nullopt);
}

// A child that takes the save lock, tells the parent through a pipe and waits to be killed.
pid_t lockingChild(const QString& lockName)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        TFileLock lock(lockName);
        const char byte = lock.TryLock() ? 1 : 0;
        [[maybe_unused]] const ssize_t n = write(ready[1], &byte, 1);
        for (;;)
            pause();
    }
    char byte = 0;
    [[maybe_unused]] const ssize_t n = read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    return byte == 1 ? child : -1;
}

pid_t deadProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SettingsDamageFixture, ALockLeftByACrashedRunNeverBlocksASave)
{
    const QString lockName = fileName() + ".lock";
    struct TCase
    {
        const char* name;
        std::function<void()> leave;
    };
    const TCase cases[] = {
        {"empty lock file", [&] { writeFile(lockName, ""); }},
        {"naming a dead process",
         [&] {
             writeFile(lockName, QByteArray::number(deadProcess()) + "\nkinetra\n" +
                                     QSysInfo::machineHostName().toUtf8() + "\n");
         }},
        {"holder killed while it held the lock",
         [&] {
             const pid_t child = lockingChild(lockName);
             ASSERT_GT(child, 0);
             kill(child, SIGKILL);
             waitpid(child, nullptr, 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(lockName);
        QDir().mkpath(m_dir.filePath("Brevon"));
        c.leave();
        TRegFileBackend backend(fileName());
        ASSERT_TRUE(backend.WriteDword(kArtNet, "Universe", 9));
        EXPECT_TRUE(backend.Commit());
        EXPECT_EQ(TRegFileBackend(fileName()).ReadDword(kArtNet, "Universe"), 9u);
    }
}

TEST_F(SettingsDamageFixture, ALiveHolderMakesTheSaveWaitAndFail)
{
    QDir().mkpath(m_dir.filePath("Brevon"));
    const QString lockName = fileName() + ".lock";
    const pid_t child = lockingChild(lockName);
    ASSERT_GT(child, 0);
    EXPECT_EQ(TFileLock::Holder(lockName), child);
    TRegFileBackend backend(fileName());
    ASSERT_TRUE(backend.WriteDword(kArtNet, "Universe", 9));
    EXPECT_FALSE(backend.Commit());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(TFileLock::Holder(lockName), 0);
    EXPECT_TRUE(backend.Commit()) << "the pending write goes out once the lock is free";
}

} // namespace
