#pragma once
// The program's file dialog. It lists a folder on the names' own bytes, so files and folders
// whose names are not UTF-8 show (as U+FFFD) and can be chosen: the chosen name is the
// lossless QString (core/FileName.h) the rest of the program opens with core/FileSystem.
// Its fields carry the object names Qt's own file dialog uses ("lookInCombo", "treeView",
// "fileNameEdit", "fileTypeCombo", "buttonBox", "toParentButton").

#include "core/FolderListing.h"
#include "core/TypedFileName.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QToolButton;
class QTreeView;
class TFolderModel;

class TFileDialog : public QDialog
{
    Q_OBJECT

public:
    TFileDialog(QWidget* parent, const QString& title, TFileDialogMode mode);

    // Qt-style filters, "Opis (*.a *.b)" joined by ";;"; the first one is active.
    void SetNameFilters(const QString& filters);
    // Added in save mode to a typed name without a suffix (and in open mode when only the
    // name with it exists). Without the dot.
    void SetDefaultSuffix(const QString& suffix);
    // Shows the folder; one that cannot be read gives the working folder instead.
    void SetFolder(const QString& folder);
    QString Folder() const { return m_folder; }
    // Shows the file's folder with the file chosen in the list and its name in the field.
    void SelectFile(const QString& file);
    // The chosen file's absolute lossless name after the dialog was accepted.
    QString SelectedFile() const { return m_selected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout(const QString& acceptText);
    // Lists the folder; false (with a message when report) when it cannot be read.
    bool enterFolder(const QString& folder, bool report);
    void relist();
    void fillFolderCombo();
    void goUp();
    void rowChosen(const QModelIndex& index); // double-click or Enter in the list
    void rowCurrent(const QModelIndex& index);
    void acceptTyped();
    void lookInTyped();
    void acceptFile(const QString& path);
    void message(const QString& text);

    TFileDialogMode m_mode;
    QString m_folder;
    QList<TFolderEntry> m_entries;
    QStringList m_patterns; // of the active filter, or the typed pattern
    QString m_defaultSuffix;
    QString m_pickedName;  // lossless name of the file clicked in the list
    QString m_pickedShown; // and the text that put into the field
    QString m_selected;

    QComboBox* m_lookIn = nullptr;
    QToolButton* m_toParent = nullptr;
    QTreeView* m_tree = nullptr;
    TFolderModel* m_model = nullptr;
    QLineEdit* m_fileName = nullptr;
    QComboBox* m_fileType = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
