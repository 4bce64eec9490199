// The plain rules behind the main window, driven without a display.
#include "MemoryBackend.h"
#include "ScriptedPresenter.h"
#include "support/FileWriting.h"
#include "support/QtTestApp.h"

#include "app/AppMenuModel.h"
#include "app/DataFolderSeed.h"
#include "app/FrameRules.h"
#include "app/RecentFiles.h"
#include "app/SettingsLock.h"
#include "app/StartUp.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/PasswordHash.h"
#include "core/SafeFile.h"
#include "widgets/RichText.h"
#include "widgets/Theme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Lists hidden entries too, so a dot file copied by mistake would show, and sorts by name, so the
// result does not hang on the order the disk gives.
QStringList listFolder(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(RecentFiles, AddRules)
{
    TRecentFiles recent;
    recent.Add(QString());
    EXPECT_EQ(recent.Count(), 0);
    recent.Add(QStringLiteral("/pokazy/a.scr"));
    recent.Add(QStringLiteral("/pokazy/b.scr"));
    recent.Add(QStringLiteral("/POKAZY/A.scr")); // the same file in other letter case
    // The second spelling replaces the first and moves to the front instead of adding a third
    // entry.
    EXPECT_EQ(recent.Items(), QStringList({"/POKAZY/A.scr", "/pokazy/b.scr"}));

    // Ten more on top of the two make twelve, so the two oldest fall off the end and f9, added
    // last, stands first.
    for (int i = 0; i < 10; ++i)
        recent.Add(QStringLiteral("/f%1.scr").arg(i));
    ASSERT_EQ(recent.Count(), TRecentFiles::kMaxCount);
    EXPECT_EQ(recent.Item(0), QStringLiteral("/f9.scr"));
    EXPECT_EQ(recent.Item(9), QStringLiteral("/f0.scr")); // both older ones pushed out
}

TEST(RecentFiles, StoredAsNumberedValuesAndReadBack)
{
    TMemoryBackend backend;
    const QString key = QStringLiteral("Software\\Brevon\\Kinetra\\RecentFiles");
    TRecentFiles recent;
    recent.Add(QStringLiteral("/a/stary.scr"));
    recent.Add(QStringLiteral("/a/nowy ż.scr"));
    // Number 1 is the newest entry, so reading the values in order of their numbers gives the menu
    // order back.
    ASSERT_TRUE(recent.Save(backend, key));
    // Only committed values are looked at, so a Save that wrote without committing would fail
    // here.
    const TMemoryBackend::TKey stored = backend.Committed(key);
    EXPECT_EQ(stored.value("mru1").toString(), QStringLiteral("/a/nowy ż.scr"));
    EXPECT_EQ(stored.value("mru2").toString(), QStringLiteral("/a/stary.scr"));
    EXPECT_FALSE(stored.contains("mru3"));

    TRecentFiles loaded;
    // An entry made before Load must be gone afterwards: loading replaces the list and does not
    // add to it.
    loaded.Add(QStringLiteral("/forgotten.scr"));
    loaded.Load(backend, key);
    EXPECT_EQ(loaded.Items(), recent.Items());

    // A store that cannot be written is reported by the return value, which is the caller's only
    // sign of it here.
    backend.SetFailing(true);
    EXPECT_FALSE(recent.Save(backend, key));
}

// A scenario opened by a name that is not UTF-8 is on the menu while the file is there, but
// stays out of the settings text, which cannot hold it.
TEST(RecentFiles, ANameThatIsNotUtf8IsListedButNotStored)
{
    QTemporaryDir dir;
    // Built as bytes, because 0xff and 0xfe occur nowhere in UTF-8. DecodeFileName then gives a
    // QString that the program's file functions can turn back into the same bytes.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/\xff\xfe-pokaz.scr";
    const QString raw = DecodeFileName(bytes);
    const QString plain = dir.filePath("pokaz.scr");
    WriteFile(plain);
    {
        // The file is made with the system's open, which takes the bytes unchanged; the handle
        // belongs to the QFile and is closed at the end of this block.
        QFile file;
        ASSERT_TRUE(file.open(::open(bytes.constData(), O_WRONLY | O_CREAT, 0600),
                              QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    }
    TRecentFiles recent;
    recent.Add(plain);
    recent.Add(raw);
    // The title function just returns the fallback, so no scenario has to be read for this test.
    const QList<TRecentMenuItem> items =
        BuildRecentMenuItems(recent.Items(), [](const QString&, const QString& t) { return t; });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].note, raw);

    TMemoryBackend backend;
    ASSERT_TRUE(recent.Save(backend, "K"));
    const TMemoryBackend::TKey stored = backend.Committed("K");
    // The unstorable name was first in the list, yet it leaves no gap: the plain one moves up to
    // number 1.
    EXPECT_EQ(stored.value("mru1").toString(), plain);
    EXPECT_FALSE(stored.contains("mru2"));
    // Removed through the program's own function, which also shows that the decoded name still
    // leads to the file.
    EXPECT_TRUE(RemoveFile(raw));
}

TEST(RecentFiles, LoadSkipsGapsAndDuplicates)
{
    TMemoryBackend backend;
    const QString key = QStringLiteral("K");
    backend.OpenKey(key);
    // Number 2 is empty, 3 repeats 1 in other letters, 4 is missing and 6 is not a string. That
    // leaves 1 and 5, and to reach 5 Load must carry on past the gap instead of stopping at it.
    backend.WriteString(key, "MRU1", "/x.scr");
    backend.WriteString(key, "MRU2", "");
    backend.WriteString(key, "MRU3", "/X.SCR");
    backend.WriteString(key, "MRU5", "/y.scr");
    backend.WriteDword(key, "MRU6", 7);
    backend.Commit();
    TRecentFiles recent;
    recent.Load(backend, key);
    // Of two spellings the earlier one stays, being the newer entry; Add, in contrast, keeps the
    // spelling it is given last.
    EXPECT_EQ(recent.Items(), QStringList({"/x.scr", "/y.scr"}));
}

// Two separate temporary folders stand for the installed program and the user's data, so each test
// decides what either holds before seeding.
class SeedTest : public ::testing::Test
{
protected:
    QString program(const QString& name) const { return m_program.filePath(name); }
    QString data(const QString& name) const { return m_data.filePath(name); }
    // Both folders are passed with a closing slash, as every call here does.
    void seed() { SeedDataFolder(m_program.path() + "/", m_data.path() + "/"); }

    QTemporaryDir m_program;
    QTemporaryDir m_data;
};

TEST_F(SeedTest, FirstStartCopiesFactoryFilesAndPlainDemoFiles)
{
    WriteFile(program("effects.xml"), "<Effects/>");
    WriteFile(program("layout.xml"), "<Screen/>");
    WriteFile(program("Demo/Demo.scr"), "scenario");
    WriteFile(program("Demo/Demo.mp4"), "film");
    // Neither the hidden file nor the subfolder may reach the copy: only plain, visible files
    // directly in Demo are taken.
    WriteFile(program("Demo/.hidden"));
    WriteFile(program("Demo/Sub/inner.scr"));
    seed();
    EXPECT_EQ(ReadFile(data("effects.xml")), "<Effects/>");
    EXPECT_EQ(ReadFile(data("layout.xml")), "<Screen/>");
    EXPECT_EQ(listFolder(data("Demo")), QStringList({"Demo.mp4", "Demo.scr"}));
}

TEST_F(SeedTest, SecondStartRestoresMissingFilesButNeverRefillsDemo)
{
    WriteFile(program("effects.xml"), "factory");
    WriteFile(program("layout.xml"), "factory");
    WriteFile(program("Demo/Demo.scr"));
    seed();
    // Three changes between two starts: a factory file deleted, another edited, and a new film
    // file on the program's side of Demo. The first is restored and the second left as edited. The
    // third is not copied, because a Demo folder that already exists is left alone, so demos the
    // operator deleted do not come back.
    QFile::remove(data("effects.xml"));
    WriteFile(data("layout.xml"), "edited by the operator");
    WriteFile(program("Demo/Later.scr"));
    seed();
    EXPECT_EQ(ReadFile(data("effects.xml")), "factory");
    EXPECT_EQ(ReadFile(data("layout.xml")), "edited by the operator");
    EXPECT_EQ(listFolder(data("Demo")), QStringList({"Demo.scr"}));
}

// The data folder lies in the home folder, whose name need not be UTF-8.
TEST_F(SeedTest, ADataFolderWhoseNameIsNotUtf8IsSeededInPlace)
{
    WriteFile(program("effects.xml"), "<Effects/>");
    WriteFile(program("Demo/Demo.scr"), "scenario");
    // The dash is needed: a hex escape takes every hex digit that follows, so "da" straight after
    // \xfe would be read as part of the number.
    const QByteArray folder = QFile::encodeName(m_data.path()) + "/\xff\xfe-dane";
    ASSERT_TRUE(MakeFolders(DecodeFileName(folder)));
    SeedDataFolder(m_program.path() + "/", DecodeFileName(folder + "/"));
    QFile effects;
    ASSERT_TRUE(OpenRegularFile(effects, DecodeFileName(folder + "/effects.xml"), nullptr));
    EXPECT_EQ(effects.readAll(), "<Effects/>");
    EXPECT_TRUE(IsRegularFile(DecodeFileName(folder + "/Demo/Demo.scr")));
    // Exactly one entry, under its true name: a second folder with a garbled name beside it would
    // mean the path had been converted on the way.
    EXPECT_EQ(FolderEntries(m_data.path()), QStringList{DecodeFileName("\xff\xfe-dane")});
    std::filesystem::remove_all(folder.toStdString()); // beyond what QTemporaryDir can name
}

TEST_F(SeedTest, WithoutFactoryFilesAnEmptyDemoIsMade)
{
    // Missing factory files are no error and are not replaced by empty ones, but Demo is made
    // anyway, so it exists after the first start.
    seed();
    EXPECT_FALSE(QFileInfo::exists(data("effects.xml")));
    EXPECT_FALSE(QFileInfo::exists(data("layout.xml")));
    EXPECT_TRUE(QFileInfo(data("Demo")).isDir());
    EXPECT_TRUE(listFolder(data("Demo")).isEmpty());
}

TEST_F(SeedTest, AnUnwritableDataFolderIsIgnored)
{
    WriteFile(program("effects.xml"));
    WriteFile(program("Demo/Demo.scr"));
    // A file of that name blocks the folder, so the demo copy cannot work. The file must survive,
    // and the factory file must still be copied: one failure does not stop the rest.
    WriteFile(data("Demo"), "a file where the folder should be");
    seed(); // nothing to assert beyond surviving: the copies fail quietly
    EXPECT_TRUE(QFileInfo(data("Demo")).isFile());
    EXPECT_TRUE(QFileInfo::exists(data("effects.xml")));
}

TEST(FrameRules, BorderOnlyWhileRestored)
{
    EXPECT_EQ(FrameBorderWidth(Qt::WindowNoState), kResizeBorder);
    EXPECT_EQ(FrameBorderWidth(Qt::WindowMaximized), 0);
    // The state is a set of flags: a minimised window that will come back maximised has no border
    // either.
    EXPECT_EQ(FrameBorderWidth(Qt::WindowMinimized | Qt::WindowMaximized), 0);
    EXPECT_EQ(FrameBorderWidth(Qt::WindowFullScreen), 0);

    const QSize size(800, 600);
    // With a border of 6 in an 800 by 600 window, the right strip begins at x 794 and the bottom
    // one at y 594. So 799 and 595 are inside, and a corner yields both its edges.
    EXPECT_EQ(FrameEdgesAt({0, 0}, size, 6), Qt::LeftEdge | Qt::TopEdge);
    EXPECT_EQ(FrameEdgesAt({799, 300}, size, 6), Qt::RightEdge);
    EXPECT_EQ(FrameEdgesAt({400, 595}, size, 6), Qt::BottomEdge);
    EXPECT_EQ(FrameEdgesAt({400, 300}, size, 6), Qt::Edges());
    EXPECT_EQ(FrameEdgesAt({0, 0}, size, 0), Qt::Edges()); // maximised: nothing to grab
}

TEST(FrameRules, OnlyPlainCtrlZShowsTheButtons)
{
    EXPECT_TRUE(IsShowControlButtonsKey(Qt::Key_Z, Qt::ControlModifier));
    // The keypad flag says where a key sits and is ignored; Shift or Alt makes it another
    // shortcut.
    EXPECT_TRUE(IsShowControlButtonsKey(Qt::Key_Z, Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_FALSE(IsShowControlButtonsKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(IsShowControlButtonsKey(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(IsShowControlButtonsKey(Qt::Key_Z, Qt::NoModifier));
    EXPECT_FALSE(IsShowControlButtonsKey(Qt::Key_X, Qt::ControlModifier));
}

TEST(Theme, ColoursAreStoredBlueGreenRed)
{
    EXPECT_EQ(ColorFromBgr(0x0000ff), QColor(255, 0, 0));
    // Red is in the lowest byte: 0x123456 gives red 0x56, green 0x34 and blue 0x12. The decimal
    // value below is 0x343434, a grey that reads the same in either order.
    EXPECT_EQ(ColorFromBgr(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ColorFromBgr(3421236), QColor(0x34, 0x34, 0x34));
}

TEST(AppMenuModel, EntriesAndShortcuts)
{
    // Gathered into lists, so that the order of the entries is checked along with their texts. An
    // entry without a shortcut holds an empty string, and the last one has no separator after it.
    QStringList captions, shortcuts, separated;
    for (const TAppMenuEntry& entry : AppMenuEntries()) {
        captions << Caption(entry);
        shortcuts << entry.shortcut;
        if (entry.separatorAfter)
            separated << Caption(entry);
    }
    EXPECT_EQ(captions, QStringList({"Odtwórz", "Nowy scenariusz", "Edytuj scenariusz",
                                     "Edytor ekranu", "Opcje", "Zakończ"}));
    EXPECT_EQ(shortcuts, QStringList({"Ctrl+O", "Ctrl+N", "Ctrl+E", "", "", "Ctrl+X"}));
    EXPECT_EQ(separated, QStringList({"Odtwórz", "Edytuj scenariusz", "Edytor ekranu", "Opcje"}));
}

TEST(AppMenuModel, RecentItemsOnlyForExistingFiles)
{
    QTemporaryDir dir;
    const QString titled = dir.filePath("a.scr"), untitled = dir.filePath("b.scr");
    WriteFile(titled);
    WriteFile(untitled);
    // The second path does not exist and the last is a folder, which exists but is no file; both
    // must be left out, with the order of the others kept.
    const QStringList paths{titled, dir.filePath("gone.scr"), untitled, dir.path()};
    QStringList asked;
    const auto items =
        BuildRecentMenuItems(paths, [&](const QString& file, const QString& fallback) {
            asked << file;
            return file == titled ? QStringLiteral("Pokaz") : fallback;
        });
    EXPECT_EQ(items, (QList<TRecentMenuItem>{{"Pokaz", titled}, {"<bez tytułu>", untitled}}));
    // The title is asked for only once a file is known to exist, so a vanished file is never
    // opened for it.
    EXPECT_EQ(asked, QStringList({titled, untitled}));
}

TEST(SettingsLock, PasswordRules)
{
    const QString hashed = HashPassword(QStringLiteral("Żółw-Kino"));
    // What is stored, what is typed (nothing at all for a cancelled prompt), and whether the lock
    // opens, prompts and complains.
    const struct
    {
        QString stored;
        std::optional<QString> typed;
        bool passes;
        bool asks;
        bool notice;
    } cases[] = {
        {QString(), QString("anything"), true, false, false},
        {hashed, QString("Żółw-Kino"), true, true, false},
        {hashed, QString("ŻółW-kINO"), true, true, false}, // ASCII case ignored
        {hashed, QString("żółw-kino"), false, true, true}, // a Polish letter's case is not
        {hashed, QString(""), false, true, true},
        {hashed, std::nullopt, false, true, false},                     // cancelled: nothing shown
        {QStringLiteral("Stare"), QString("STARE"), true, true, false}, // plain older value
    };
    for (const auto& c : cases) {
        // A new presenter for each case, so its counts of prompts and notices start from nothing.
        TScriptedPresenter lock;
        lock.typedPassword = c.typed;
        EXPECT_EQ(PassSettingsLock(c.stored, lock), c.passes)
            << c.typed.value_or("<cancel>").toStdString();
        // With no password stored the lock opens without asking; in all other cases it asks
        // exactly once, also after a wrong answer.
        EXPECT_EQ(lock.passwordPrompts, c.asks ? 1 : 0);
        // The scripted presenter records a notice as title and text joined by a bar.
        EXPECT_EQ(lock.notices,
                  c.notice ? QStringList{"Nieprawidłowe hasło|Wprowadzone hasło jest niepoprawne."}
                           : QStringList());
    }
}

} // namespace

namespace {

TEST(StartUp, RootKeyFromTheProgramFileName)
{
    // The folder and everything from the first dot are dropped. The first letter keeps its case
    // and the rest come out small, so a name in capitals gives a capital and small letters.
    EXPECT_EQ(InitialRootKey("/opt/kinetra/bin/kinetra"), "Software\\Brevon\\kinetra");
    EXPECT_EQ(InitialRootKey("./KINETRA.bin.old"), "Software\\Brevon\\Kinetra");
}

TEST(StartUp, SplashPauseSkippedOnlyWhenAsked)
{
    // Either the option or the value "1" skips the pause; "0" counts as not asked.
    EXPECT_FALSE(SkipSplashPause({"kinetra"}, QString()));
    EXPECT_FALSE(SkipSplashPause({"kinetra"}, "0"));
    EXPECT_TRUE(SkipSplashPause({"kinetra", "--no-splash"}, QString()));
    EXPECT_TRUE(SkipSplashPause({"kinetra"}, "1"));
}

TEST(StartUp, HelpAndVersionEndBeforeAnyWindow)
{
    EXPECT_EQ(InformationRequested({"kinetra", "--no-splash", "-h"}), QString(kProgramHelp));
    EXPECT_EQ(InformationRequested({"kinetra", "--help"}), QString(kProgramHelp));
    for (const char* option : {"--version", "-V"})
        EXPECT_TRUE(InformationRequested({"kinetra", option})->startsWith("kinetra ")) << option;
    // An empty optional means the program should go on and start. After "--" nothing is an option
    // any more, and the first argument is skipped because it is the program's name.
    EXPECT_FALSE(InformationRequested({"kinetra", "show.scr", "--no-splash"}));
    EXPECT_FALSE(InformationRequested({"kinetra", "--", "--help"})); // a file of that name
    EXPECT_FALSE(InformationRequested({"--help"}));                  // the program's own name
}

TEST(StartUp, TheScenarioToOpenIsTheFirstNonOption)
{
    const QString here = QDir::currentPath();
    EXPECT_EQ(ScenarioArgument({"kinetra"}), QString());
    EXPECT_EQ(ScenarioArgument({"kinetra", "--no-splash"}), QString());
    // Options are passed over and the first name wins; further names are ignored.
    EXPECT_EQ(ScenarioArgument({"kinetra", "--no-splash", "/shows/a.scr", "b.scr"}),
              "/shows/a.scr");
    // A relative name is made absolute against the current folder, so it still leads to the same
    // file if that folder changes later. The same holds for a name with a leading dash after "--".
    EXPECT_EQ(ScenarioArgument({"kinetra", "Demo/Demo.scr"}), here + "/Demo/Demo.scr");
    EXPECT_EQ(ScenarioArgument({"kinetra", "--", "-odd.scr"}), here + "/-odd.scr");
}

} // namespace

namespace {

TEST(RichText, FontSizesBecomePoints)
{
    // HTML takes a font size as a step from 1 to 7, not as points, so 12 has to be rewritten as a
    // style to be shown at 12 points.
    const QString html = PointSizedMarkup("<FONT size=\"12\"><b>Tytuł</b></FONT><br /><hr />"
                                          "<font size=10>tekst</font><FONT color=\"red\">x</FONT>");
    // Only opening tags with a size change, quoted or not. The closing tags stay in capitals,
    // which is harmless as HTML ignores the case of tag names, and a tag with a colour alone is
    // left as it was.
    EXPECT_EQ(html, "<font style=\"font-size:12pt\"><b>Tytuł</b></FONT><br /><hr />"
                    "<font style=\"font-size:10pt\">tekst</font><FONT color=\"red\">x</FONT>");
    QTextDocument document;
    document.setHtml(html);
    // Finds the word in the laid-out document and reads the size of its characters, which proves
    // that Qt understands the rewritten style and not just that the text matches.
    const auto sizeOf = [&](const QString& word) {
        return QTextCursor(document.find(word)).charFormat().fontPointSize();
    };
    EXPECT_EQ(sizeOf("Tytuł"), 12);
    EXPECT_EQ(sizeOf("tekst"), 10);
}

} // namespace
