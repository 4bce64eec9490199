// The rules behind the program's file dialog, without a display: folder listing, name filters
// and what typed text asks for. Names with bytes that are not UTF-8 run through every table.

#include "core/FileName.h"
#include "core/FolderListing.h"
#include "core/NameFilters.h"
#include "core/TypedFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString raw(const char* bytes)
{
    return DecodeFileName(QByteArray(bytes));
}

// A folder made on its bytes; removed by the standard library, which takes raw names.
class FileDialogFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QFile::encodeName(m_dir.path()) + "/list";
        ASSERT_EQ(::mkdir(m_root.constData(), 0700), 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_root.toStdString()); }
    QByteArray at(const QByteArray& name) const { return m_root + '/' + name; }
    QString root() const { return DecodeFileName(m_root); }
    void file(const QByteArray& name, qsizetype size = 0) const
    {
        const int fd = ::open(at(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0) << name.constData();
        ASSERT_EQ(::write(fd, QByteArray(size, 'x').constData(), size_t(size)), size);
        ::close(fd);
    }
    void folder(const QByteArray& name) const { ASSERT_EQ(::mkdir(at(name).constData(), 0700), 0); }
    void link(const QByteArray& target, const QByteArray& name) const
    {
        ASSERT_EQ(::symlink(target.constData(), at(name).constData()), 0);
    }

    QTemporaryDir m_dir;
    QByteArray m_root;
};

TEST_F(FileDialogFolder, ListsEveryVisibleEntryFoldersFirstInNameOrder)
{
    file("b.scr", 3);
    file("A.SCR", 1500);
    file("\xff-name.scr", 7);
    file(".hidden.scr");
    file("c10.scr");
    file("c9.scr");
    folder("zeta");
    folder("\xfe\xfd-dir");
    folder(".hiddenDir");
    folder("Alfa");
    link("zeta", "link-to-folder");
    link("nowhere", "dangling");

    const TFolderListing listing = ListFolder(root());
    EXPECT_TRUE(listing.Error.isEmpty());
    QStringList names;
    QList<bool> folders;
    for (const TFolderEntry& entry : listing.Entries) {
        names << entry.Name;
        folders << entry.IsFolder;
    }
    // Case ignored, plain character order: "c10" before "c9"; raw bytes (U+DC80..) last.
    EXPECT_EQ(names, (QStringList{"Alfa", "link-to-folder", "zeta", raw("\xfe\xfd-dir"), "A.SCR",
                                  "b.scr", "c10.scr", "c9.scr", "dangling", raw("\xff-name.scr")}));
    EXPECT_EQ(folders,
              (QList<bool>{true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(listing.Entries[4].Size, 1500);
    EXPECT_EQ(listing.Entries[9].Size, 7);
    EXPECT_TRUE(listing.Entries[9].Modified.isValid());
    EXPECT_LE(qAbs(listing.Entries[9].Modified.secsTo(QDateTime::currentDateTime())), 60);
    // The raw-named folder is listed by the name that reaches it again.
    EXPECT_TRUE(ListFolder(root() + u'/' + raw("\xfe\xfd-dir")).Error.isEmpty());
}

// In the operator's words, as every file error is told.
TEST_F(FileDialogFolder, AFolderThatCannotBeReadGivesTheSystemsReason)
{
    file("plain");
    const std::pair<QString, QString> cases[] = {{root() + "/missing", "plik nie istnieje"},
                                                 {root() + "/plain", "to nie jest folder"}};
    for (const auto& [name, reason] : cases) {
        const TFolderListing listing = ListFolder(name);
        EXPECT_TRUE(listing.Entries.isEmpty()) << name.toStdString();
        EXPECT_EQ(listing.Error, reason) << name.toStdString();
    }
}

TEST(FolderAndParents, GoesUpToTheRoot)
{
    EXPECT_EQ(FolderAndParents("/a/b/"), (QStringList{"/a/b", "/a", "/"}));
    EXPECT_EQ(FolderAndParents("/"), QStringList{"/"});
    EXPECT_EQ(FolderAndParents(raw("/x/\xff/y/..")), (QStringList{raw("/x/\xff"), "/x", "/"}));
}

struct TWildcardCase
{
    const char* pattern;
    const char* name; // bytes
    bool matches;
};

class Wildcards : public testing::TestWithParam<TWildcardCase>
{
};

TEST_P(Wildcards, MatchWholeNamesWhateverTheCase)
{
    const TWildcardCase& c = GetParam();
    EXPECT_EQ(MatchesWildcard(QString::fromUtf8(c.pattern), raw(c.name)), c.matches)
        << c.pattern << " ~ " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Wildcards,
    testing::Values(
        TWildcardCase{"*.scr", "a.scr", true}, TWildcardCase{"*.scr", "B.SCR", true},
        TWildcardCase{"*.SCR", "b.scr", true}, TWildcardCase{"*.mp4", "Film.Mp4", true},
        TWildcardCase{"*.scr", "\xff-name.scr", true}, TWildcardCase{"*.scr", "a.scr.bak", false},
        TWildcardCase{"*.scr", "scr", false}, TWildcardCase{"*", "", true},
        TWildcardCase{"*", "\xff\xfe", true}, TWildcardCase{"?.scr", "\xff.scr", true},
        TWildcardCase{"?.scr", "ab.scr", false}, TWildcardCase{"a*b*c", "aXbYbZc", true},
        TWildcardCase{"a*b*c", "aXbYc!", false}, TWildcardCase{"[ab].txt", "B.txt", true},
        TWildcardCase{"[ab].txt", "c.txt", false}, TWildcardCase{"[!ab].txt", "c.txt", true},
        TWildcardCase{"[a-c]1", "C1", true}, TWildcardCase{"[a-c]1", "d1", false},
        TWildcardCase{"[a", "[A", true}, // an unclosed set is a letter
        TWildcardCase{"żółw*", "ŻÓŁW.png", true}, TWildcardCase{"*.jpeg", "x.jpg", false}));

struct TFilterCase
{
    const char* filters;
    std::vector<std::pair<const char*, const char*>> expected; // text, patterns joined by ' '
};

class NameFilterTexts : public testing::TestWithParam<TFilterCase>
{
};

TEST_P(NameFilterTexts, SplitIntoTextAndPatterns)
{
    std::vector<std::pair<std::string, std::string>> got, expected;
    for (const TNameFilter& filter : ParseNameFilters(QString::fromUtf8(GetParam().filters)))
        got.emplace_back(filter.Text.toStdString(), filter.Patterns.join(' ').toStdString());
    for (const auto& [text, patterns] : GetParam().expected)
        expected.emplace_back(text, patterns);
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameFilterTexts,
    testing::Values(TFilterCase{"*.scr (*.scr)", {{"*.scr (*.scr)", "*.scr"}}},
                    TFilterCase{"*.scr", {{"*.scr", "*.scr"}}},
                    TFilterCase{"Pliki graficzne (*.jpg *.jpeg *.png)",
                                {{"Pliki graficzne (*.jpg *.jpeg *.png)", "*.jpg *.jpeg *.png"}}},
                    TFilterCase{
                        "Wideo (*.mp4 *.avi);;Wszystkie pliki (*)",
                        {{"Wideo (*.mp4 *.avi)", "*.mp4 *.avi"}, {"Wszystkie pliki (*)", "*"}}},
                    TFilterCase{"A (*.a)\nB (*.b)", {{"A (*.a)", "*.a"}, {"B (*.b)", "*.b"}}},
                    TFilterCase{"Puste ()", {{"Puste ()", "*"}}}, TFilterCase{"", {{"", "*"}}}));

struct TTypedCase
{
    const char* typed; // bytes; "@" stands for the listed folder, "~" for home
    TFileDialogMode mode;
    const char* suffix;
    TTypedName::TAction action;
    const char* path; // bytes, "@" for the listed folder; nullptr: no path
};

void PrintTo(const TTypedCase& c, std::ostream* os)
{
    *os << c.typed << (c.mode == TFileDialogMode::Save ? " save" : " open");
}

class TypedNames : public FileDialogFolder, public testing::WithParamInterface<TTypedCase>
{
protected:
    QString expand(const char* text) const
    {
        QString value = raw(text);
        if (value.startsWith(u'@'))
            value = root() + value.mid(1);
        return value;
    }
};

TEST_P(TypedNames, ResolveToWhatTheOperatorMeant)
{
    file("show.scr");
    file("\xff-name.scr");
    file("plain");
    file("other.txt");
    folder("sub");
    folder("sub/inner");
    folder("\xfe-dir");
    file("\xfe-dir/x.scr");
    ASSERT_EQ(::mkfifo(at("pipe.scr").constData(), 0600), 0);
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", m_root);

    const TTypedCase& c = GetParam();
    const TTypedName got = ResolveTypedName(expand(c.typed), root() + "/sub", c.mode, c.suffix);
    qputenv("HOME", home);
    EXPECT_EQ(got.Action, c.action);
    EXPECT_EQ(got.Path, c.path ? expand(c.path) : QString());
}

using A = TTypedName;
constexpr TFileDialogMode kOpen = TFileDialogMode::Open, kSave = TFileDialogMode::Save;

INSTANTIATE_TEST_SUITE_P(
    Table, TypedNames,
    testing::Values(TTypedCase{"", kOpen, "scr", A::Nothing, nullptr},
                    // Relative to the shown folder (@/sub), with ".." steps.
                    TTypedCase{"../show.scr", kOpen, "scr", A::Accept, "@/show.scr"},
                    TTypedCase{"../\xff-name.scr", kOpen, "", A::Accept, "@/\xff-name.scr"},
                    TTypedCase{"inner", kOpen, "scr", A::EnterFolder, "@/sub/inner"},
                    TTypedCase{"..", kSave, "scr", A::EnterFolder, "@"},
                    TTypedCase{"../\xfe-dir", kOpen, "", A::EnterFolder, "@/\xfe-dir"},
                    // Absolute and home.
                    TTypedCase{"@/\xfe-dir/x.scr", kOpen, "", A::Accept, "@/\xfe-dir/x.scr"},
                    TTypedCase{"~", kOpen, "", A::EnterFolder, "@"},
                    TTypedCase{"~/show.scr", kOpen, "", A::Accept, "@/show.scr"},
                    TTypedCase{"~/\xfe-dir/../sub", kSave, "scr", A::EnterFolder, "@/sub"},
                    // Open: the default suffix only when the bare name is not there.
                    TTypedCase{"../show", kOpen, "scr", A::Accept, "@/show.scr"},
                    TTypedCase{"../plain", kOpen, "scr", A::Accept, "@/plain"},
                    TTypedCase{"../show", kOpen, "", A::MissingFile, "@/show"},
                    TTypedCase{"../nothing.scr", kOpen, "scr", A::MissingFile, "@/nothing.scr"},
                    TTypedCase{"../pipe.scr", kOpen, "scr", A::NotAFile, "@/pipe.scr"},
                    TTypedCase{"../gone/", kOpen, "", A::MissingFile, "@/gone"},
                    // Save: a name without a suffix gets it; one with a suffix keeps its own.
                    TTypedCase{"new", kSave, "scr", A::Accept, "@/sub/new.scr"},
                    TTypedCase{"\xff", kSave, "scr", A::Accept, "@/sub/\xff.scr"},
                    TTypedCase{"new.txt", kSave, "scr", A::Accept, "@/sub/new.txt"},
                    TTypedCase{"new", kSave, "", A::Accept, "@/sub/new"},
                    TTypedCase{"../show", kSave, "scr", A::Accept, "@/show.scr"},
                    TTypedCase{".hidden", kSave, "scr", A::Accept, "@/sub/.hidden.scr"},
                    TTypedCase{"../gone/new", kSave, "scr", A::MissingFolder, "@/gone/new.scr"},
                    // A pattern filters the list instead.
                    TTypedCase{"*.txt", kOpen, "scr", A::Filter, "*.txt"},
                    TTypedCase{"show?.scr", kSave, "scr", A::Filter, "show?.scr"}));

} // namespace
