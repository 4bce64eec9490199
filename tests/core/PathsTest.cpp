#include "core/Paths.h"

#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class TScopedEnv
{
public:
    TScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~TScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(Paths, AppDataFolderFollowsXdgDataHome)
{
    QTemporaryDir dir;
    TScopedEnv env("XDG_DATA_HOME", (dir.path() + "/share/").toUtf8());
    const QString expected = dir.path() + "/share/Brevon/Kinetra/";
    EXPECT_EQ(GetAppDataFolder(false), expected);
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(GetAppDataFolder(true), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST(Paths, AppDataFolderIgnoresRelativeOrEmptyXdgValue)
{
    TScopedEnv home("HOME", (TestHomeFolder() + "/home").toUtf8());
    for (const QByteArray& value : {QByteArray("relative/share"), QByteArray()}) {
        TScopedEnv env("XDG_DATA_HOME", value);
        EXPECT_EQ(GetAppDataFolder(false), TestHomeFolder() + "/home/.local/share/Brevon/Kinetra/");
    }
}

TEST(Paths, ExecutableFolderIsTheTestsOwn)
{
    const QString folder = GetExecutableFolder();
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo::exists(folder + "test_core")) << folder.toStdString();
}

TEST(Paths, ProgramFolderOverrideAndDefault)
{
    {
        QTemporaryDir dir;
        TScopedEnv env("KINETRA_PROGRAM_DIR", dir.path().toUtf8());
        EXPECT_EQ(GetProgramFolder(), dir.path() + "/");
    }
    // The build puts executables in a bin/ folder with no ../share/kinetra beside it.
    const QString executableFolder = GetExecutableFolder();
    if (!QFileInfo::exists(executableFolder + "../share/kinetra")) {
        EXPECT_EQ(GetProgramFolder(), executableFolder);
    }
}

TEST(Paths, InstalledLayoutTakesFactoryDataFromShare)
{
    QTemporaryDir dir;
    const QString prefix = dir.path();
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix + "/tools"));
    EXPECT_EQ(ProgramFolderOf(prefix + "/bin"), prefix + "/bin/"); // no share/kinetra yet
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/kinetra"));
    EXPECT_EQ(ProgramFolderOf(prefix + "/bin/"), prefix + "/share/kinetra/");
    EXPECT_EQ(ProgramFolderOf(prefix + "/bin"), prefix + "/share/kinetra/");
    EXPECT_EQ(ProgramFolderOf(prefix + "/tools/"), prefix + "/tools/"); // not a bin folder
}

TEST(Paths, LogFolderIsBesideTheWritableProgram)
{
    ASSERT_TRUE(QFileInfo(GetExecutableFolder()).isWritable());
    EXPECT_EQ(GetLogFolder(), GetExecutableFolder());
}

// Installed, even where it may write (run as root from /usr/bin), the program keeps its logs
// in the data folder.
TEST(Paths, InstalledProgramLogsToTheDataFolder)
{
    QTemporaryDir dir;
    const QString prefix = dir.path();
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    EXPECT_EQ(LogFolderOf(prefix + "/bin"), prefix + "/bin/"); // a build folder named bin
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/kinetra"));
    EXPECT_EQ(LogFolderOf(prefix + "/bin"), GetAppDataFolder(false));
    EXPECT_TRUE(QFileInfo(GetAppDataFolder(false)).isDir());
}

} // namespace
