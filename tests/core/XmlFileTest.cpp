#include "core/XmlFile.h"
#include "core/XmlValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class XmlFileFixture : public testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.filePath(name); }
    QString writeRaw(const char* name, const QByteArray& content) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QByteArray readRaw(const QString& fileName) const
    {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QTemporaryDir m_dir;
};

TEST_F(XmlFileFixture, SaveWritesPlainDeclarationAndLoadsBack)
{
    pugi::xml_document doc;
    InitXmlDocument(doc);
    pugi::xml_node root = doc.append_child("Scenario");
    WriteXmlString(root, "Title", QString::fromUtf8("Żółw"));
    WriteXmlInteger(root, "Count", 3);

    QString error;
    ASSERT_TRUE(SaveXmlDocument(doc, path("a.xml"), &error)) << error.toStdString();
    const QByteArray bytes = readRaw(path("a.xml"));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"?>")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("encoding"));
    EXPECT_TRUE(bytes.contains("Żółw")); // UTF-8, not character references

    pugi::xml_document loaded;
    ASSERT_TRUE(LoadXmlDocument(loaded, path("a.xml"), &error)) << error.toStdString();
    EXPECT_EQ(ReadXmlString(loaded.child("Scenario"), "Title", ""), QString::fromUtf8("Żółw"));
    EXPECT_EQ(ReadXmlInteger(loaded.child("Scenario"), "Count", 0), 3);
}

TEST_F(XmlFileFixture, InitDiscardsEarlierContent)
{
    pugi::xml_document doc;
    doc.append_child("Old");
    InitXmlDocument(doc);
    EXPECT_FALSE(doc.child("Old"));
    EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);
}

TEST_F(XmlFileFixture, LoadFailuresComeBackAsMessages)
{
    const struct
    {
        QString fileName;
        const char* expectedInMessage;
    } cases[] = {
        {path("missing.xml"), "missing.xml"},
        {m_dir.path(), "folder"},
        {writeRaw("broken.xml", "<Screen><A>1</B></Screen>"), "at offset"},
        {writeRaw("unclosed.xml", "<Screen>"), "unclosed.xml"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        QString error;
        EXPECT_FALSE(LoadXmlDocument(doc, c.fileName, &error)) << c.fileName.toStdString();
        EXPECT_TRUE(error.contains(c.expectedInMessage)) << error.toStdString();
        EXPECT_FALSE(doc.first_child());
    }
    pugi::xml_document doc;
    EXPECT_FALSE(LoadXmlDocument(doc, path("missing.xml"), nullptr));
}

TEST_F(XmlFileFixture, DocumentWithoutRootLoadsEmpty)
{
    for (const char* content : {"", "<?xml version=\"1.0\"?>\n", "  \n"}) {
        pugi::xml_document doc;
        QString error;
        EXPECT_TRUE(LoadXmlDocument(doc, writeRaw("empty.xml", content), &error)) << content;
        EXPECT_FALSE(doc.document_element());
    }
}

TEST_F(XmlFileFixture, FailedSaveKeepsTheOldFile)
{
    writeRaw("keep.xml", "<Old/>");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    pugi::xml_document doc;
    InitXmlDocument(doc);
    doc.append_child("New");
    QString error;
    // The target is a folder: the save must fail with a message and leave it as it was.
    EXPECT_FALSE(SaveXmlDocument(doc, path("sub"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SaveXmlDocument(doc, path("nofolder/x.xml"), &error));
    EXPECT_EQ(readRaw(path("keep.xml")), QByteArray("<Old/>"));
    EXPECT_TRUE(QFileInfo(path("sub")).isDir());
}

} // namespace
