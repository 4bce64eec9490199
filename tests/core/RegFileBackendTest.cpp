#include "core/RegFileBackend.h"
#include "core/MemRegistry.h"
#include "support/SettingsRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QByteArray kSample = "Windows Registry Editor Version 5.00\r\n"
                           "\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra]\r\n"
                           "\"Password\"=\"secret\\\\path \\\"q\\\"\"\r\n"
                           "\"Untouched\"=dword:0000002a\r\n"
                           "\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\r\n"
                           "\"Enabled\"=dword:00000001\r\n"
                           "\"Mask\"=\"255.255.255.255\"\r\n";

class RegFileFixture : public testing::Test
{
protected:
    QString fileName() const { return m_dir.filePath("Brevon/Kinetra.reg"); }
    void writeFile(const QByteArray& content) const
    {
        QDir().mkpath(m_dir.filePath("Brevon"));
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(RegFileFixture, ReadsExportFormWithCaseBlindNames)
{
    writeFile(kSample);
    TRegFileBackend backend(fileName());
    EXPECT_EQ(backend.ReadString(kSettingsRoot, "password"), QString("secret\\path \"q\""));
    EXPECT_EQ(backend.ReadDword(kSettingsRoot.toUpper() + "\\artnet", "ENABLED"), 1u);
    EXPECT_EQ(backend.ReadString(kSettingsRoot + "\\ArtNet", "Mask"), QString("255.255.255.255"));
    EXPECT_EQ(backend.ReadDword(kSettingsRoot + "\\ArtNet", "Mask"), std::nullopt); // other kind
    EXPECT_EQ(backend.ReadString(kSettingsRoot + "\\ArtNet", "Enabled"), std::nullopt);
    EXPECT_EQ(backend.ReadDword(kSettingsRoot + "\\Layout", "pnlVideoHeight"), std::nullopt);
}

TEST_F(RegFileFixture, WritesTheExactFormWithOwnerOnlyMode)
{
    TRegFileBackend backend(fileName()); // neither file nor folder exists yet
    ASSERT_TRUE(backend.OpenKey(kSettingsRoot + "\\ArtNet"));
    ASSERT_TRUE(backend.WriteDword(kSettingsRoot + "\\ArtNet", "Enabled", 1));
    ASSERT_TRUE(backend.WriteDword(kSettingsRoot + "\\ArtNet", "Universe", 0xABCDEF12u));
    ASSERT_TRUE(backend.WriteString(kSettingsRoot + "\\ArtNet", "Mask", "255.255.255.255"));
    ASSERT_TRUE(backend.OpenKey(kSettingsRoot));
    ASSERT_TRUE(backend.WriteString(kSettingsRoot, "Password", QString::fromUtf8("a\\b\"c\nŻ")));
    ASSERT_TRUE(backend.Commit());

    const QByteArray expected = "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n"
                                "\"Enabled\"=dword:00000001\n"
                                "\"Universe\"=dword:abcdef12\n"
                                "\"Mask\"=\"255.255.255.255\"\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra]\n"
                                "\"Password\"=\"a\\\\b\\\"c\\nŻ\"\n"
                                "\n";
    EXPECT_EQ(readFile(fileName()), expected);
    struct stat info = {};
    ASSERT_EQ(::stat(fileName().toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    TRegFileBackend reread(fileName());
    EXPECT_EQ(reread.ReadString(kSettingsRoot, "Password"), QString::fromUtf8("a\\b\"c\nŻ"));
    EXPECT_EQ(reread.ReadDword(kSettingsRoot + "\\ArtNet", "Universe"), 0xABCDEF12u);
}

TEST_F(RegFileFixture, CommitMergesOverWhatTheFileHoldsNow)
{
    writeFile(kSample);
    TRegFileBackend mine(fileName());
    EXPECT_EQ(mine.ReadDword(kSettingsRoot + "\\ArtNet", "Enabled"), 1u);

    // Another run saves in between: a new key and a changed value.
    TRegFileBackend other(fileName());
    ASSERT_TRUE(other.OpenKey(kSettingsRoot + "\\RecentFiles"));
    ASSERT_TRUE(other.WriteString(kSettingsRoot + "\\RecentFiles", "File0", "/films/a.scr"));
    ASSERT_TRUE(other.WriteString(kSettingsRoot + "\\ArtNet", "Mask", "127.0.0.1"));
    ASSERT_TRUE(other.Commit());

    ASSERT_TRUE(mine.OpenKey(kSettingsRoot + "\\ARTNET"));
    ASSERT_TRUE(mine.WriteDword(kSettingsRoot + "\\ARTNET", "ENABLED", 0));
    ASSERT_TRUE(mine.Commit());

    TRegFileBackend check(fileName());
    EXPECT_EQ(check.ReadDword(kSettingsRoot + "\\ArtNet", "Enabled"), 0u);
    EXPECT_EQ(check.ReadString(kSettingsRoot + "\\ArtNet", "Mask"), QString("127.0.0.1"));
    EXPECT_EQ(check.ReadString(kSettingsRoot + "\\RecentFiles", "File0"), QString("/films/a.scr"));
    EXPECT_EQ(check.ReadDword(kSettingsRoot, "Untouched"), 42u);
    const QByteArray text = readFile(fileName());
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n"
                              "\"Enabled\"=dword:00000000\n"));
    EXPECT_FALSE(text.contains("ARTNET"));
}

TEST_F(RegFileFixture, DamagedFileIsCopiedAsideBeforeItIsOverwritten)
{
    const QByteArray damaged[] = {
        "Windows Registry Editor Version 4.00\n\n[HKEY_CURRENT_USER\\Software]\n",
        "Windows Registry Editor Version 5.00\n\n\"Orphan\"=dword:00000001\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=dword:123456789\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=dword:xyz\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=\"bad \\q\"\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=\"open\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\S]\n\"A\"=hex:01,02\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\S]\n",
    };
    for (const QByteArray& content : damaged) {
        writeFile(content);
        TRegFileBackend backend(fileName());
        EXPECT_EQ(backend.ReadDword("S", "A"), std::nullopt);
        EXPECT_EQ(readFile(fileName()), content) << "left in place until a save";
        EXPECT_EQ(readFile(fileName() + ".bad"), content);
        ASSERT_TRUE(backend.WriteDword("S", "A", 7));
        ASSERT_TRUE(backend.Commit());
        EXPECT_EQ(readFile(fileName() + ".bad"), content); // the earlier copy is kept aside
        EXPECT_EQ(TRegFileBackend(fileName()).ReadDword("S", "A"), 7u);
    }
}

TEST_F(RegFileFixture, DamageFoundAtCommitIsCopiedAsideToo)
{
    TRegFileBackend backend(fileName());
    ASSERT_TRUE(backend.WriteString(kSettingsRoot, "Password", "x"));
    writeFile("garbage");
    ASSERT_TRUE(backend.Commit());
    EXPECT_EQ(readFile(fileName() + ".bad"), QByteArray("garbage"));
    EXPECT_EQ(TRegFileBackend(fileName()).ReadString(kSettingsRoot, "Password"), QString("x"));
}

TEST_F(RegFileFixture, KeysTheFileCannotHoldAreRefused)
{
    TRegFileBackend backend(fileName());
    EXPECT_FALSE(backend.OpenKey(""));
    EXPECT_FALSE(backend.WriteDword("", "A", 1));
    EXPECT_FALSE(backend.WriteString("S\nT", "A", "x"));
    ASSERT_TRUE(backend.WriteString("S", "multi\nline \"name\"", "x"));
    ASSERT_TRUE(backend.Commit());
    EXPECT_EQ(TRegFileBackend(fileName()).ReadString("S", "multi\nline \"name\""), QString("x"));
    EXPECT_FALSE(QFile::exists(fileName() + ".bad"));
}

TEST_F(RegFileFixture, CommitFailsWhenTheFolderCannotBeMade)
{
    QFile blocker(m_dir.filePath("Brevon"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    TRegFileBackend backend(fileName());
    ASSERT_TRUE(backend.WriteDword(kSettingsRoot, "A", 1));
    EXPECT_FALSE(backend.Commit());

    // The pending write survives the failure and goes out with the next commit.
    ASSERT_TRUE(QFile::remove(m_dir.filePath("Brevon")));
    EXPECT_TRUE(backend.Commit());
    EXPECT_EQ(TRegFileBackend(fileName()).ReadDword(kSettingsRoot, "A"), 1u);
}

TEST_F(RegFileFixture, StoreRoundTripThroughTheFile)
{
    {
        TMemRegistry store(kSettingsRoot, std::make_shared<TRegFileBackend>(fileName()));
        store.WriteBool("Enabled", true, "ArtNet");
        store.WriteInteger("Universe", -1, "ArtNet");
        store.WriteString("Password", QString::fromUtf8("zażółć \"\\"), "");
    }
    TMemRegistry store(kSettingsRoot, std::make_shared<TRegFileBackend>(fileName()));
    EXPECT_TRUE(store.ReadBool("enabled", false, "artnet"));
    EXPECT_EQ(store.ReadInteger("Universe", 0, "ArtNet"), -1);
    EXPECT_EQ(store.ReadString("Password", "", ""), QString::fromUtf8("zażółć \"\\"));
}

TEST(RegFileDefault, LivesUnderXdgConfigHome)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const auto backend = std::dynamic_pointer_cast<TRegFileBackend>(CreateDefaultRegistryBackend());
    qputenv("XDG_CONFIG_HOME", old);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->FileName(), dir.path() + "/Brevon/Kinetra.reg");
}

} // namespace
