// The program's files meet what a show machine has: a FIFO where a file should be, a file
// size limit or a full disk in the middle of a save, temporary files of a killed save.

#include "core/SafeFile.h"
#include "core/MemRegistry.h"
#include "core/RegFileBackend.h"
#include "core/XmlFile.h"
#include "core/XmlValue.h"
#include "support/FileWriting.h"
#include "support/SettingsRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Files may grow to `bytes` while the object lives (the real limit, as a full disk acts).
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

pugi::xml_document bigDocument()
{
    pugi::xml_document doc;
    InitXmlDocument(doc);
    pugi::xml_node root = doc.append_child("Scenario");
    for (int i = 0; i < 2000; ++i)
        WriteXmlString(root.append_child("Item"), "Text", QString(40, QLatin1Char('x')));
    return doc;
}

class SafeFileTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString makeFifo(const QString& name) const
    {
        const QString fifo = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        return fifo;
    }
    QTemporaryDir m_dir;
};

TEST_F(SafeFileTest, NonRegularFilesAreRefusedWithoutBlocking)
{
    const QString fifo = makeFifo("layout.xml");
    QFile file;
    QString error;
    EXPECT_FALSE(OpenRegularFile(file, fifo, &error));
    EXPECT_EQ(error, fifo + " is not a regular file");
    EXPECT_FALSE(OpenRegularFile(file, "/dev/null", &error));
    EXPECT_FALSE(OpenRegularFile(file, path("missing.xml"), &error));
    EXPECT_TRUE(error.startsWith("Cannot open " + path("missing.xml") + ": No such file"));

    pugi::xml_document doc;
    EXPECT_FALSE(LoadXmlDocument(doc, fifo, &error));
    EXPECT_EQ(error, fifo + " is not a regular file");
}

TEST_F(SafeFileTest, SettingsFileThatIsAFifoIsNeitherReadNorReplaced)
{
    QDir().mkpath(path("Brevon"));
    const QString fifo = makeFifo("Brevon/Kinetra.reg");
    TRegFileBackend backend(fifo);
    EXPECT_FALSE(backend.ReadString(kSettingsRoot, "Mask"));
    ASSERT_TRUE(backend.WriteDword(kSettingsRoot, "Enabled", 1));
    EXPECT_FALSE(backend.Commit());
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SafeFileTest, SaveThatRunsOutOfRoomSaysWhyAndKeepsTheOldFile)
{
    WriteFile(path("a.xml"), "<?xml version=\"1.0\"?>\n<Old/>\n");
    QString error;
    {
        TFileSizeLimit limit(4096);
        EXPECT_FALSE(SaveXmlDocument(bigDocument(), path("a.xml"), &error));
    }
    EXPECT_EQ(error, "Cannot write " + path("a.xml") + ": File too large");
    EXPECT_EQ(ReadFile(path("a.xml")), "<?xml version=\"1.0\"?>\n<Old/>\n");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"a.xml"});
}

TEST_F(SafeFileTest, SettingsSaveThatRunsOutOfRoomIsReportedWithTheReason)
{
    const QString fileName = path("Brevon/Kinetra.reg");
    QString reported;
    {
        TMemRegistry store(kSettingsRoot, std::make_shared<TRegFileBackend>(fileName));
        store.OnSaveFailed = [&](const QString& reason) { reported = reason; };
        store.WriteString("Mask", QString(20000, QLatin1Char('1')), "ArtNet");
        TFileSizeLimit limit(4096);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(reported, "Nie można zapisać pliku " + fileName + ": plik jest za duży");
}

TEST_F(SafeFileTest, LeftoversOfAKilledSaveGoAtTheNextSave)
{
    const QString target = path("effects.xml");
    const QString killed = target + ".Ab12Cd";
    const QString inProgress = target + ".Zz99Yy";
    for (const QString& name : {killed, inProgress, target + ".backup", path("other.xml.Ab12Cd")})
        WriteFile(name, "<Effects/>");
    QFile old(killed);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                QFileDevice::FileModificationTime));
    old.close();

    pugi::xml_document doc;
    InitXmlDocument(doc);
    doc.append_child("Effects");
    ASSERT_TRUE(SaveXmlDocument(doc, target, nullptr));
    QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"effects.xml", "effects.xml.Zz99Yy", "effects.xml.backup",
                                 "other.xml.Ab12Cd"}));
}

} // namespace
