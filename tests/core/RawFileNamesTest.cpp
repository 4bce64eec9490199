// The file layer reaches files whose names (and folders' names) are not UTF-8: reading,
// atomic saving, leftovers of a killed save, the lock, the log, folder listing. Each check
// looks at the raw bytes on disk, so a file saved under a replaced name is caught.

#include "core/FileLock.h"
#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/LogLine.h"
#include "core/RegFileBackend.h"
#include "core/SafeFile.h"
#include "core/XmlFile.h"
#include "core/XmlValue.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

class RawFileNames : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folderBytes = QFile::encodeName(m_dir.path()) + "/\xff\xfe-dir";
        ASSERT_EQ(::mkdir(m_folderBytes.constData(), 0700), 0);
    }
    // QTemporaryDir cannot remove what Qt cannot name; the standard library takes the bytes.
    void TearDown() override { std::filesystem::remove_all(m_folderBytes.toStdString()); }
    // The name inside the raw-named folder, as bytes and as the QString the program holds.
    QByteArray bytes(const QByteArray& name) const { return m_folderBytes + '/' + name; }
    QString name(const QByteArray& name) const { return DecodeFileName(bytes(name)); }
    static void writeBytes(const QByteArray& path, const QByteArray& content)
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    }
    static QByteArray readBytes(const QByteArray& path)
    {
        QFile file;
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return {};
        return file.readAll();
    }
    // Names in the folder other than the expected ones: a U+FFFD or '?' named twin.
    QStringList folderListing() const { return FolderEntries(DecodeFileName(m_folderBytes)); }

    QTemporaryDir m_dir;
    QByteArray m_folderBytes;
};

TEST_F(RawFileNames, XmlDocumentSavesUnderItsOwnBytesAndLoadsBack)
{
    pugi::xml_document doc;
    InitXmlDocument(doc);
    WriteXmlString(doc.append_child("Scenario"), "Title", QStringLiteral("Film"));
    const QString file = name("\xff\xfe-name.scr");
    QString error;
    ASSERT_TRUE(SaveXmlDocument(doc, file, &error)) << error.toStdString();
    EXPECT_TRUE(readBytes(bytes("\xff\xfe-name.scr")).contains("<Title>Film</Title>"));
    EXPECT_EQ(folderListing(), QStringList{DecodeFileName("\xff\xfe-name.scr")});

    pugi::xml_document loaded;
    ASSERT_TRUE(LoadXmlDocument(loaded, file, &error)) << error.toStdString();
    EXPECT_EQ(ReadXmlString(loaded.document_element(), "Title", {}), "Film");
}

TEST_F(RawFileNames, SaveKeepsTheModeOfTheFileItReplaces)
{
    writeBytes(bytes("\xe9t\xe9.xml"), "<Old/>");
    ASSERT_EQ(::chmod(bytes("\xe9t\xe9.xml").constData(), 0640), 0);
    pugi::xml_document doc;
    InitXmlDocument(doc);
    doc.append_child("New");
    ASSERT_TRUE(SaveXmlDocument(doc, name("\xe9t\xe9.xml"), static_cast<QString*>(nullptr)));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(bytes("\xe9t\xe9.xml").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(readBytes(bytes("\xe9t\xe9.xml")).contains("<New"));
    EXPECT_EQ(folderListing().size(), 1);
}

TEST_F(RawFileNames, FailuresNameTheFileReadably)
{
    pugi::xml_document doc;
    TFileError error;
    EXPECT_FALSE(LoadXmlDocument(doc, name("\xff-missing.scr"), error));
    EXPECT_TRUE(error.operatorText.contains(QString::fromUtf8("�-dir/�-missing.scr")))
        << error.operatorText.toStdString();
    EXPECT_TRUE(error.operatorText.contains("plik nie istnieje"));

    ASSERT_EQ(::mkdir(bytes("\xff-folder.scr").constData(), 0700), 0);
    EXPECT_FALSE(LoadXmlDocument(doc, name("\xff-folder.scr"), error));
    EXPECT_TRUE(error.operatorText.contains("jest folderem")) << error.operatorText.toStdString();
}

TEST_F(RawFileNames, OldLeftoversOfAKilledSaveGoOnlyBesideTheirOwnFile)
{
    const QByteArray leftovers[] = {"\xff.scr.Ab12Cd", "\xff.scr.Zz99zz"};
    const QByteArray kept[] = {"\xfe.scr.Ab12Cd", "\xff.scr.short"};
    const utimbuf old{::time(nullptr) - 3600, ::time(nullptr) - 3600};
    for (const QByteArray& file : leftovers)
        writeBytes(bytes(file), "x"), ::utime(bytes(file).constData(), &old);
    for (const QByteArray& file : kept)
        writeBytes(bytes(file), "x"), ::utime(bytes(file).constData(), &old);
    RemoveSaveLeftovers(name("\xff.scr"));
    for (const QByteArray& file : leftovers)
        EXPECT_FALSE(IsRegularFile(name(file))) << file.toHex().constData();
    for (const QByteArray& file : kept)
        EXPECT_TRUE(IsRegularFile(name(file))) << file.toHex().constData();
}

TEST_F(RawFileNames, FileSystemQuestionsUseTheNamesBytes)
{
    writeBytes(bytes("\xff"), "x");
    EXPECT_EQ(KindOfFile(name("\xff")), TFileKind::Regular);
    EXPECT_EQ(KindOfFile(DecodeFileName(m_folderBytes)), TFileKind::Folder);
    EXPECT_EQ(KindOfFile(name("\xfe")), TFileKind::Missing);
    ASSERT_EQ(::mkfifo(bytes("\xfe-fifo").constData(), 0600), 0);
    EXPECT_EQ(KindOfFile(name("\xfe-fifo")), TFileKind::Other);

    ASSERT_TRUE(MakeFolders(name("\xe9/\xea/")));
    struct stat info
    {
    };
    EXPECT_EQ(::stat(bytes("\xe9/\xea").constData(), &info), 0);

    EXPECT_TRUE(RemoveFile(name("\xff")));
    EXPECT_EQ(::access(bytes("\xff").constData(), F_OK), -1);
    EXPECT_TRUE(RemoveFile(name("\xff"))); // already gone
}

TEST_F(RawFileNames, CopyAndRenameUseTheNamesBytesAndNeverCopyOver)
{
    writeBytes(bytes("\xff.xml"), "factory");
    ASSERT_EQ(::chmod(bytes("\xff.xml").constData(), 0640), 0);
    ASSERT_TRUE(CopyFile(name("\xff.xml"), name("\xfe.xml")));
    EXPECT_EQ(readBytes(bytes("\xfe.xml")), "factory");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(bytes("\xfe.xml").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    writeBytes(bytes("\xfd.xml"), "edited");
    EXPECT_FALSE(CopyFile(name("\xff.xml"), name("\xfd.xml")));
    EXPECT_EQ(readBytes(bytes("\xfd.xml")), "edited");
    EXPECT_FALSE(CopyFile(name("\xfc-missing.xml"), name("\xfc.xml")));
    EXPECT_FALSE(FileExists(name("\xfc.xml")));

    ASSERT_TRUE(RenameFile(name("\xfd.xml"), name("\xfd.xml.bad")));
    EXPECT_EQ(readBytes(bytes("\xfd.xml.bad")), "edited");
    EXPECT_FALSE(FileExists(name("\xfd.xml")));
}

TEST_F(RawFileNames, LockAndLogsUseTheNamesBytes)
{
    TFileLock lock(name("\xff.lock"));
    ASSERT_TRUE(lock.TryLock());
    EXPECT_EQ(TFileLock::Holder(name("\xff.lock")), ::getpid());
    lock.Unlock();

    {
        TFileLogMsg log(name("\xfe-log/\xfe.txt"), 4);
        log.Log("opened " + name("\xff.scr"));
    }
    const QByteArray written = readBytes(bytes("\xfe-log/\xfe.txt"));
    EXPECT_TRUE(written.contains(QString::fromUtf8("-dir/�.scr").toUtf8())) << written.constData();

    ASSERT_TRUE(AppendLogLine(name("\xe9.log"), "line"));
    EXPECT_TRUE(readBytes(bytes("\xe9.log")).contains("line"));
}

TEST_F(RawFileNames, SettingsFileCommitsAndReadsBack)
{
    const QString file = name("\xfe-config/Kinetra.reg");
    {
        TRegFileBackend settings(file);
        ASSERT_TRUE(settings.OpenKey("K"));
        ASSERT_TRUE(settings.WriteString("K", "Name", "value"));
        ASSERT_TRUE(settings.Commit()) << settings.LastError().toStdString();
    }
    struct stat info
    {
    };
    ASSERT_EQ(::stat(bytes("\xfe-config/Kinetra.reg").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    TRegFileBackend again(file);
    EXPECT_EQ(again.ReadString("K", "Name"), QString("value"));
}

} // namespace
