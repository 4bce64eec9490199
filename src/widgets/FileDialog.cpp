#include "widgets/FileDialog.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/NameFilters.h"
#include "widgets/FolderModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

namespace {

QString baseName(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString shown(const QString& name)
{
    return EscapedText(ReadableText(name));
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TFileDialog::TFileDialog(QWidget* parent, const QString& title, TFileDialogMode mode)
    : QDialog(parent), m_mode(mode), m_patterns{QStringLiteral("*")}
{
    setWindowTitle(title);
    setModal(true);
    buildLayout(mode == TFileDialogMode::Save ? tr("Zapisz") : tr("Otwórz"));
    SetFolder(AbsoluteFileName(QStringLiteral(".")));
}

void TFileDialog::buildLayout(const QString& acceptText)
{
    auto* lookInLabel = new QLabel(tr("Szukaj w:"), this);
    m_lookIn = new QComboBox(this);
    m_lookIn->setObjectName(QStringLiteral("lookInCombo"));
    m_lookIn->setAccessibleName(tr("Szukaj w:"));
    m_lookIn->setEditable(true);
    m_lookIn->setInsertPolicy(QComboBox::NoInsert);
    // Long paths and filter texts must not widen the dialog past the screen.
    m_lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lookIn->setMinimumContentsLength(20);
    m_lookIn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lookIn->lineEdit()->installEventFilter(this);
    lookInLabel->setBuddy(m_lookIn);
    connect(m_lookIn, &QComboBox::activated, this,
            [this](int index) { enterFolder(m_lookIn->itemData(index).toString(), true); });

    m_toParent = new QToolButton(this);
    m_toParent->setObjectName(QStringLiteral("toParentButton"));
    m_toParent->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    m_toParent->setToolTip(tr("Folder nadrzędny"));
    m_toParent->setAccessibleName(tr("Folder nadrzędny"));
    connect(m_toParent, &QToolButton::clicked, this, &TFileDialog::goUp);

    m_model = new TFolderModel(style()->standardIcon(QStyle::SP_DirIcon),
                               style()->standardIcon(QStyle::SP_FileIcon), this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("treeView"));
    m_tree->setAccessibleName(tr("Pliki"));
    m_tree->setModel(m_model);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The name takes the room the size, type and date leave; those are never cut short.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(TFolderModel::NameColumn, QHeaderView::Stretch);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeView::doubleClicked, this, &TFileDialog::rowChosen);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowCurrent(current); });

    auto* fileNameLabel = new QLabel(tr("Nazwa pliku:"), this);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("fileNameEdit"));
    m_fileName->setAccessibleName(tr("Nazwa pliku:"));
    fileNameLabel->setBuddy(m_fileName);

    auto* fileTypeLabel = new QLabel(tr("Pliki typu:"), this);
    m_fileType = new QComboBox(this);
    m_fileType->setObjectName(QStringLiteral("fileTypeCombo"));
    m_fileType->setAccessibleName(tr("Pliki typu:"));
    m_fileType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fileType->setMinimumContentsLength(20);
    fileTypeLabel->setBuddy(m_fileType);
    connect(m_fileType, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_patterns = index >= 0 ? m_fileType->itemData(index).toStringList()
                                : QStringList{QStringLiteral("*")};
        relist();
    });

    m_buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    QPushButton* accept = m_buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept->setAccessibleName(acceptText);
    accept->setDefault(true);
    QPushButton* cancel = m_buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setAccessibleName(tr("Anuluj"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TFileDialog::acceptTyped);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(lookInLabel);
    top->addWidget(m_lookIn, 1);
    top->addWidget(m_toParent);
    auto* bottom = new QGridLayout;
    bottom->addWidget(fileNameLabel, 0, 0);
    bottom->addWidget(m_fileName, 0, 1);
    bottom->addWidget(fileTypeLabel, 1, 0);
    bottom->addWidget(m_fileType, 1, 1);
    bottom->addWidget(m_buttons, 0, 2, 2, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(m_tree, 1);
    root->addLayout(bottom);
    SetNameFilters(QString());
    resize(700, 440);
}

void TFileDialog::SetNameFilters(const QString& filters)
{
    const QSignalBlocker quiet(m_fileType);
    m_fileType->clear();
    for (const TNameFilter& filter : ParseNameFilters(filters))
        m_fileType->addItem(filter.Text, filter.Patterns);
    m_fileType->setCurrentIndex(0);
    m_patterns = m_fileType->itemData(0).toStringList();
    relist();
}

void TFileDialog::SetDefaultSuffix(const QString& suffix)
{
    m_defaultSuffix = suffix.startsWith(u'.') ? suffix.mid(1) : suffix;
}

void TFileDialog::SetFolder(const QString& folder)
{
    if (!folder.isEmpty() && enterFolder(AbsoluteFileName(folder), false))
        return;
    if (!enterFolder(AbsoluteFileName(QStringLiteral(".")), false))
        enterFolder(QStringLiteral("/"), false);
}

void TFileDialog::SelectFile(const QString& file)
{
    const QString path = AbsoluteFileName(file);
    SetFolder(FolderOfFile(path));
    m_pickedName = baseName(path);
    m_pickedShown = ReadableText(m_pickedName);
    m_fileName->setText(m_pickedShown);
    const int row = m_model->RowOf(m_pickedName);
    if (row >= 0)
        m_tree->setCurrentIndex(m_model->index(row, 0));
}

bool TFileDialog::enterFolder(const QString& folder, bool report)
{
    TFolderListing listing = ListFolder(folder);
    if (!listing.Error.isEmpty()) {
        if (report)
            message(tr("Nie można otworzyć folderu %1:\n%2")
                        .arg(shown(folder), EscapedText(listing.Error)));
        fillFolderCombo(); // the typed text goes back to where we are
        return false;
    }
    m_folder = folder;
    m_entries = std::move(listing.Entries);
    m_pickedName.clear();
    m_pickedShown.clear();
    relist();
    fillFolderCombo();
    return true;
}

void TFileDialog::relist()
{
    m_model->SetEntries(m_entries, m_patterns);
}

void TFileDialog::fillFolderCombo()
{
    const QSignalBlocker quiet(m_lookIn);
    m_lookIn->clear();
    for (const QString& folder : FolderAndParents(m_folder))
        m_lookIn->addItem(ReadableText(folder), folder);
    m_lookIn->setCurrentIndex(0);
    m_toParent->setEnabled(m_folder != QLatin1String("/"));
}

void TFileDialog::goUp()
{
    if (m_folder != QLatin1String("/"))
        enterFolder(FolderOfFile(m_folder), true);
}

void TFileDialog::rowChosen(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString path = m_folder + (m_folder.endsWith(u'/') ? "" : "/") +
                         index.data(TFolderModel::NameRole).toString();
    if (index.data(TFolderModel::IsFolderRole).toBool()) {
        if (enterFolder(path, true))
            m_fileName->clear();
    } else {
        acceptFile(path);
    }
}

void TFileDialog::rowCurrent(const QModelIndex& index)
{
    if (!index.isValid() || index.data(TFolderModel::IsFolderRole).toBool())
        return;
    m_pickedName = index.data(TFolderModel::NameRole).toString();
    m_pickedShown = ReadableText(m_pickedName);
    m_fileName->setText(m_pickedShown);
}

void TFileDialog::acceptTyped()
{
    const QString text = m_fileName->text();
    if (text.isEmpty()) {
        const QModelIndex current = m_tree->currentIndex();
        if (current.isValid() && current.data(TFolderModel::IsFolderRole).toBool())
            rowChosen(current);
        return;
    }
    // The field shows raw bytes as U+FFFD; the name clicked in the list is the exact one.
    const QString typed = text == m_pickedShown ? m_pickedName : text;
    const TTypedName resolved = ResolveTypedName(typed, m_folder, m_mode, m_defaultSuffix);
    switch (resolved.Action) {
    case TTypedName::Nothing:
        return;
    case TTypedName::EnterFolder:
        if (enterFolder(resolved.Path, true))
            m_fileName->clear();
        return;
    case TTypedName::Filter:
        m_patterns = {resolved.Path};
        relist();
        return;
    case TTypedName::Accept:
        acceptFile(resolved.Path);
        return;
    case TTypedName::MissingFile:
        message(tr("Nie znaleziono pliku %1.").arg(shown(resolved.Path)));
        return;
    case TTypedName::NotAFile:
        message(tr("%1 nie jest zwykłym plikiem.").arg(shown(resolved.Path)));
        return;
    case TTypedName::MissingFolder:
        message(tr("Nie znaleziono folderu %1.").arg(shown(FolderOfFile(resolved.Path))));
        return;
    }
}

void TFileDialog::acceptFile(const QString& path)
{
    if (m_mode == TFileDialogMode::Save && FileExists(path) &&
        !AskYesNo(tr("Potwierdź zapis"),
                  tr("Plik %1 już istnieje.\nCzy chcesz go zastąpić?").arg(shown(baseName(path)))))
        return;
    if (m_mode == TFileDialogMode::Open && !IsRegularFile(path)) {
        message(tr("Nie znaleziono pliku %1.").arg(shown(path)));
        return;
    }
    m_selected = path;
    accept();
}

void TFileDialog::lookInTyped()
{
    const QString typed = m_lookIn->currentText().trimmed();
    const QString path = ResolveTypedName(typed, m_folder, TFileDialogMode::Save, {}).Path;
    if (!typed.isEmpty() && IsFolder(path))
        enterFolder(path, true);
    else if (!typed.isEmpty())
        message(tr("Nie znaleziono folderu %1.").arg(shown(typed)));
    fillFolderCombo();
}

void TFileDialog::message(const QString& text)
{
    ShowMessageDialog(windowTitle(), text);
}

bool TFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_tree && isEnter(key)) {
        rowChosen(m_tree->currentIndex());
        return true;
    }
    if (watched == m_tree && key->key() == Qt::Key_Backspace) {
        goUp();
        return true;
    }
    if (watched == m_lookIn->lineEdit() && isEnter(key)) {
        lookInTyped();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_fileName->setFocus();
}
