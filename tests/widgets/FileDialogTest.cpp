// The program's file dialog, offscreen, over a folder holding names that are not UTF-8: what
// the list shows, what choosing returns (the exact bytes), navigation, typed names and the
// save-mode questions.

#include "widgets/FileDialog.h"
#include "core/FileName.h"
#include "core/Messages.h"
#include "core/SafeFile.h"
#include "screen/RecordingPresenter.h"
#include "support/QtTestApp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QFile::encodeName(m_dir.path()) + "/files";
        ASSERT_EQ(::mkdir(m_root.constData(), 0700), 0);
        write("a.scr", "a");
        write("B.SCR", QByteArray(1500, 'b'));
        write("\xff-name.scr", "raw content");
        write(".hidden.scr", "h");
        write("notes.txt", "n");
        ASSERT_EQ(::mkdir(at("sub").constData(), 0700), 0);
        ASSERT_EQ(::mkdir(at("\xfe-dir").constData(), 0700), 0);
        write("\xfe-dir/inner.scr", "inner");
    }
    void TearDown() override { std::filesystem::remove_all(m_root.toStdString()); }

    QByteArray at(const QByteArray& name) const { return m_root + '/' + name; }
    QString root() const { return DecodeFileName(m_root); }
    void write(const QByteArray& name, const QByteArray& content) const
    {
        const int fd = ::open(at(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    }

    // A dialog shown (not run modally) so each step can be checked.
    std::unique_ptr<TFileDialog> shownDialog(TFileDialogMode mode, const QString& filters)
    {
        auto dialog = std::make_unique<TFileDialog>(nullptr, QStringLiteral("Test"), mode);
        dialog->SetNameFilters(filters);
        dialog->SetDefaultSuffix(QStringLiteral("scr"));
        dialog->SetFolder(root());
        dialog->show();
        return dialog;
    }
    static QTreeView* tree(QWidget& dialog) { return dialog.findChild<QTreeView*>("treeView"); }
    static QLineEdit* field(QWidget& dialog)
    {
        return dialog.findChild<QLineEdit*>("fileNameEdit");
    }
    static QAbstractButton* acceptButton(QWidget& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>("buttonBox")->buttons().constFirst();
    }
    static QStringList shownNames(QWidget& dialog)
    {
        QStringList names;
        const QAbstractItemModel* rows = tree(dialog)->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            names << rows->index(row, 0).data().toString();
        return names;
    }
    static void pickRow(QWidget& dialog, const QString& shown)
    {
        QTreeView* view = tree(dialog);
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, 0), Qt::DisplayRole, shown, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << shown.toStdString();
        view->setCurrentIndex(found.first());
    }
    static void type(QWidget& dialog, const QString& text)
    {
        field(dialog)->setText(text);
        QTest::keyClick(field(dialog), Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    QByteArray m_root;
    TRecordingPresenter m_presenter;
};

const QString kReplacement(QChar::ReplacementCharacter);

TEST_F(FileDialogTest, ListsFoldersThenMatchingFilesWithRawNamesReadable)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto dialog =
        shownDialog(TFileDialogMode::Open, QStringLiteral("*.scr (*.scr);;Wszystkie pliki (*)"));
    EXPECT_EQ(shownNames(*dialog), (QStringList{"sub", kReplacement + "-dir", "a.scr", "B.SCR",
                                                kReplacement + "-name.scr"}));
    const QAbstractItemModel* rows = tree(*dialog)->model();
    QStringList headers;
    for (int column = 0; column < rows->columnCount(); ++column)
        headers << rows->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Nazwa", "Rozmiar", "Typ", "Data modyfikacji"}));
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(rows->index(3, 1).data().toString(), polish.formattedDataSize(1500)); // 1,46 KiB
    EXPECT_EQ(rows->index(3, 2).data().toString(), QStringLiteral("Plik SCR"));
    EXPECT_EQ(rows->index(0, 2).data().toString(), QStringLiteral("Folder"));
    EXPECT_TRUE(rows->index(0, 1).data().toString().isEmpty());
    EXPECT_FALSE(rows->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(rows->index(3, 3).data().toString().contains(
        QString::number(QDate::currentDate().year()).right(2)));

    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    types->setCurrentIndex(1);
    EXPECT_TRUE(shownNames(*dialog).contains("notes.txt"));
    EXPECT_FALSE(shownNames(*dialog).contains(".hidden.scr"));
    QLocale::setDefault(previous);
}

TEST_F(FileDialogTest, EveryFieldHasTheNamesAutomationLooksFor)
{
    auto dialog = shownDialog(TFileDialogMode::Open, QString());
    const std::pair<const char*, const char*> fields[] = {
        {"lookInCombo", "Szukaj w:"},
        {"toParentButton", "Folder nadrzędny"},
        {"fileNameEdit", "Nazwa pliku:"},
        {"fileTypeCombo", "Pliki typu:"},
    };
    for (const auto& [object, accessible] : fields) {
        auto* widget = dialog->findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << object;
        EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(accessible)) << object;
    }
    QStringList buttons;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>("buttonBox")->buttons())
        buttons << button->text() + '/' + button->accessibleName();
    EXPECT_EQ(buttons, (QStringList{"Otwórz/Otwórz", "Anuluj/Anuluj"}));
    EXPECT_EQ(dialog->windowTitle(), "Test");
}

// The whole modal run: the field has the focus, the raw-named file is clicked, "Otwórz" gives
// the name that reaches its bytes.
TEST_F(FileDialogTest, ChoosingTheRawNamedFileGivesItsExactName)
{
    TFileDialog dialog(nullptr, QStringLiteral("Otwórz scenariusz"), TFileDialogMode::Open);
    dialog.SetNameFilters(QStringLiteral("*.scr (*.scr)"));
    dialog.SetFolder(root());
    QString focused, fieldText;
    WhenModalShown([&](QWidget* shown) {
        if (QWidget* focus = shown->focusWidget())
            focused = focus->objectName();
        pickRow(*shown, kReplacement + "-name.scr");
        fieldText = field(*shown)->text();
        acceptButton(*shown)->click();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(focused, "fileNameEdit");
    EXPECT_EQ(fieldText, kReplacement + "-name.scr");
    EXPECT_EQ(EncodeFileName(dialog.SelectedFile()), at("\xff-name.scr"));
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, dialog.SelectedFile(), nullptr));
    EXPECT_EQ(file.readAll(), "raw content");
}

TEST_F(FileDialogTest, EntersFoldersAndGoesBackUp)
{
    auto dialog = shownDialog(TFileDialogMode::Open, QStringLiteral("*.scr (*.scr)"));
    auto* lookIn = dialog->findChild<QComboBox*>("lookInCombo");
    // Enter on the raw-named folder enters it; Backspace goes up again.
    pickRow(*dialog, kReplacement + "-dir");
    QTest::keyClick(tree(*dialog), Qt::Key_Return);
    EXPECT_EQ(EncodeFileName(dialog->Folder()), at("\xfe-dir"));
    EXPECT_EQ(shownNames(*dialog), QStringList{"inner.scr"});
    EXPECT_EQ(lookIn->currentText(), root() + '/' + kReplacement + "-dir");
    EXPECT_EQ(lookIn->itemData(1).toString(), root());
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(tree(*dialog), Qt::Key_Backspace);
    EXPECT_EQ(dialog->Folder(), root());
    // Double-click enters too; the parent button and the folder list lead back.
    pickRow(*dialog, kReplacement + "-dir");
    emit tree(*dialog)->doubleClicked(tree(*dialog)->currentIndex());
    EXPECT_EQ(EncodeFileName(dialog->Folder()), at("\xfe-dir"));
    dialog->findChild<QToolButton*>("toParentButton")->click();
    EXPECT_EQ(dialog->Folder(), root());
    type(*dialog, "sub");
    EXPECT_EQ(dialog->Folder(), root() + "/sub");
    EXPECT_TRUE(field(*dialog)->text().isEmpty());
    emit lookIn->activated(1);
    EXPECT_EQ(dialog->Folder(), root());
    // A path typed into the folder field.
    lookIn->lineEdit()->setText(root() + '/' + DecodeFileName("\xfe-dir"));
    QTest::keyClick(lookIn->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(EncodeFileName(dialog->Folder()), at("\xfe-dir"));
    // Enter on a file accepts it.
    pickRow(*dialog, "inner.scr");
    QTest::keyClick(tree(*dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(EncodeFileName(dialog->SelectedFile()), at("\xfe-dir/inner.scr"));
    EXPECT_TRUE(m_presenter.calls.isEmpty()) << m_presenter.calls.join('\n').toStdString();
}

TEST_F(FileDialogTest, AFolderThatCannotBeReadKeepsTheDialogWhereItWas)
{
    auto dialog = shownDialog(TFileDialogMode::Open, QString());
    pickRow(*dialog, "sub");
    ASSERT_EQ(::rmdir(at("sub").constData()), 0); // gone after it was listed
    QTest::keyClick(tree(*dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->Folder(), root());
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("message|Test|Nie można otworzyć folderu "))
        << m_presenter.calls[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FileDialogTest, TypedNamesOpenFilterOrSayWhatIsMissing)
{
    auto dialog = shownDialog(TFileDialogMode::Open, QStringLiteral("*.scr (*.scr)"));
    type(*dialog, "*.txt");
    EXPECT_EQ(shownNames(*dialog), (QStringList{"sub", kReplacement + "-dir", "notes.txt"}));
    // The message names the whole path: a typed folder part is read from the folder shown.
    type(*dialog, "sub/nic");
    EXPECT_EQ(m_presenter.calls,
              QStringList{"message|Test|Nie znaleziono pliku " + root() + "/sub/nic."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    type(*dialog, "b.scr"); // names are exact; only the patterns ignore the case
    EXPECT_EQ(m_presenter.calls.size(), 2);
    type(*dialog, "a"); // the default suffix finds a.scr
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->SelectedFile(), root() + "/a.scr");
}

struct TSaveCase
{
    const char* typed;
    bool answer;          // to the question, when it is asked
    const char* question; // nullptr: none
    const char* chosen;   // nullptr: the dialog stays open
};

class FileDialogSave : public FileDialogTest, public testing::WithParamInterface<TSaveCase>
{
};

TEST_P(FileDialogSave, AddsTheSuffixAndAsksBeforeReplacing)
{
    const TSaveCase& c = GetParam();
    auto dialog = shownDialog(TFileDialogMode::Save, QStringLiteral("*.scr"));
    EXPECT_EQ(acceptButton(*dialog)->text(), "Zapisz");
    m_presenter.yesNoAnswer = c.answer;
    if (QByteArray(c.typed) == "\xff-name") // the clicked raw name, then its suffix removed
        pickRow(*dialog, kReplacement + "-name.scr");
    else
        field(*dialog)->setText(DecodeFileName(c.typed));
    acceptButton(*dialog)->click();
    EXPECT_EQ(m_presenter.questions,
              c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.chosen != nullptr);
    if (c.chosen) {
        EXPECT_EQ(EncodeFileName(dialog->SelectedFile()), at(c.chosen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileDialogSave,
    testing::Values(TSaveCase{"nowy", false, nullptr, "nowy.scr"},
                    TSaveCase{"nowy.txt", false, nullptr, "nowy.txt"},
                    TSaveCase{"a", false,
                              "Potwierdź zapis|Plik a.scr już istnieje.\nCzy chcesz go zastąpić?",
                              nullptr},
                    TSaveCase{"a", true,
                              "Potwierdź zapis|Plik a.scr już istnieje.\nCzy chcesz go zastąpić?",
                              "a.scr"},
                    TSaveCase{"\xff-name", true,
                              "Potwierdź zapis|Plik \xef\xbf\xbd-name.scr już istnieje.\nCzy "
                              "chcesz go zastąpić?",
                              "\xff-name.scr"},
                    TSaveCase{"sub/../\xfe-dir/nowy", false, nullptr, "\xfe-dir/nowy.scr"}));

} // namespace
