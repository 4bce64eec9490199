// Where the layout comes from and goes to, and what happens to a file that cannot be read.
#include "screen/RecordingPresenter.h"

#include "screen/ScreenLayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kFilePanel(1000, 600);

class ScreenLayoutFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        ASSERT_TRUE(QDir().mkpath(programFolder()));
    }
    QString dataFolder() const { return m_root.filePath("data") + '/'; }
    QString programFolder() const { return m_root.filePath("program") + '/'; }
    static void write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    TScreenLayoutFile file() const { return TScreenLayoutFile(dataFolder(), programFolder()); }

    QTemporaryDir m_root;
    TRecordingPresenter m_presenter;
};

const QByteArray kOneText = "<Screen><TLabel><Caption>dane</Caption></TLabel></Screen>";
const QByteArray kFactory = "<Screen><TLabel><Caption>fabryka</Caption></TLabel></Screen>";

TEST_F(ScreenLayoutFileTest, TheDataFolderFirstThenTheProgramFolderThenNothing)
{
    TScreenLayoutRead read = file().Load(kFilePanel, nullptr);
    EXPECT_FALSE(read.HadContent);
    EXPECT_TRUE(read.Elements.empty());

    write(programFolder() + "layout.xml", kFactory);
    read = file().Load(kFilePanel, nullptr);
    ASSERT_EQ(read.Elements.size(), 1u);
    EXPECT_EQ(read.Elements[0].Caption, QStringLiteral("fabryka"));

    write(dataFolder() + "layout.xml", kOneText);
    read = file().Load(kFilePanel, nullptr);
    ASSERT_EQ(read.Elements.size(), 1u);
    EXPECT_EQ(read.Elements[0].Caption, QStringLiteral("dane"));
    EXPECT_TRUE(m_presenter.calls.isEmpty());
}

// The first-run question is asked only for a layout that had no child at all.
TEST_F(ScreenLayoutFileTest, ContentIsAnyChildElementOfTheDocumentElement)
{
    const struct
    {
        const char* xml;
        bool expected;
    } cases[] = {
        {"<?xml version=\"1.0\"?><Screen/>", false},
        {"<?xml version=\"1.0\"?><Screen>\n  <!-- nothing -->\n</Screen>", false},
        {"<?xml version=\"1.0\"?><Screen><ClientWidth>800</ClientWidth></Screen>", true},
        {"<?xml version=\"1.0\"?><Screen><TLabel/></Screen>", true},
        {"", false},
        {"<Screen><unclosed></Screen>", false},
    };
    for (const auto& c : cases) {
        write(dataFolder() + "layout.xml", c.xml);
        EXPECT_EQ(file().Load(kFilePanel, nullptr).HadContent, c.expected) << c.xml;
    }
}

TEST_F(ScreenLayoutFileTest, SavingWritesTheDataFolderFileThatReadsBackEqual)
{
    write(programFolder() + "layout.xml", kFactory);
    TScreenLayoutFile layout = file();
    const TScreenLayoutRead read = layout.Load(kFilePanel, nullptr);
    ASSERT_TRUE(layout.Save(read.Elements, kFilePanel, nullptr));
    EXPECT_EQ(contents(programFolder() + "layout.xml"), kFactory); // the factory copy stays
    const QByteArray saved = contents(dataFolder() + "layout.xml");
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\"?>")) << saved.constData();
    EXPECT_TRUE(saved.contains("<ClientWidth>1000</ClientWidth>"));
    EXPECT_TRUE(file().Load(kFilePanel, nullptr).Elements == read.Elements);
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden) ==
                QStringList({"layout.xml"})); // no temporary file left behind
}

TEST_F(ScreenLayoutFileTest, ADamagedDataFileIsMovedAsideBeforeTheCloseWritesANewOne)
{
    const QByteArray damaged = "<Screen><TLabel><Caption>pół";
    write(dataFolder() + "layout.xml", damaged);
    write(dataFolder() + "layout.xml.bad", "an older damaged copy");
    TScreenLayoutFile layout = file();
    const TScreenLayoutRead read = layout.Load(kFilePanel, nullptr);
    EXPECT_FALSE(read.HadContent);
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(
        m_presenter.calls[0].startsWith("error|Błąd odczytu elementów ekranu|Błąd w pliku "));
    EXPECT_TRUE(m_presenter.calls[0].contains("Uszkodzony plik odłożono jako: " + dataFolder() +
                                              "layout.xml.bad"));
    EXPECT_EQ(contents(dataFolder() + "layout.xml.bad"), damaged);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "layout.xml"));

    EXPECT_TRUE(layout.Save({}, kFilePanel, nullptr));
    EXPECT_EQ(contents(dataFolder() + "layout.xml.bad"), damaged);
}

TEST_F(ScreenLayoutFileTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOver)
{
    const QByteArray damaged = "<Screen><TLabel>";
    write(dataFolder() + "layout.xml", damaged);
    ASSERT_TRUE(QDir().mkpath(dataFolder() + "layout.xml.bad/inside")); // blocks the move
    TScreenLayoutFile layout = file();
    layout.Load(kFilePanel, nullptr);
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].contains("nie zostanie zapisany"));

    EXPECT_FALSE(layout.Save({NewScreenElement(TScreenElementKind::Text)}, kFilePanel, nullptr));
    EXPECT_EQ(contents(dataFolder() + "layout.xml"), damaged);
    ASSERT_EQ(m_presenter.calls.size(), 2);
    EXPECT_TRUE(m_presenter.calls[1].startsWith("error|Błąd zapisu elementów ekranu|"));
}

TEST_F(ScreenLayoutFileTest, ADamagedFactoryCopyIsReportedAndLeftWhereItIs)
{
    write(programFolder() + "layout.xml", "<Screen");
    file().Load(kFilePanel, nullptr);
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_FALSE(m_presenter.calls[0].contains("odłożono"));
    EXPECT_TRUE(QFileInfo::exists(programFolder() + "layout.xml"));
}

// The reason in the operator's words, as the scenario's save gives it.
TEST_F(ScreenLayoutFileTest, AFailedWriteIsReportedInPolish)
{
    TScreenLayoutFile layout(m_root.filePath("missing/folder") + '/', programFolder());
    EXPECT_FALSE(layout.Save({}, kFilePanel, nullptr));
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_EQ(m_presenter.calls[0], "error|Błąd zapisu elementów ekranu|Nie można zapisać pliku " +
                                        m_root.filePath("missing/folder/layout.xml") +
                                        ": plik nie istnieje");
}

} // namespace
