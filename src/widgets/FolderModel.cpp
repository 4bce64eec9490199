#include "widgets/FolderModel.h"

#include "core/FileName.h"
#include "core/NameFilters.h"

#include <QCoreApplication>
#include <QLocale>

TFolderModel::TFolderModel(const QIcon& folderIcon, const QIcon& fileIcon, QObject* parent)
    : QAbstractTableModel(parent), m_folderIcon(folderIcon), m_fileIcon(fileIcon)
{
}

void TFolderModel::SetEntries(const QList<TFolderEntry>& entries, const QStringList& patterns)
{
    beginResetModel();
    m_shown.clear();
    for (const TFolderEntry& entry : entries)
        if (entry.IsFolder || MatchesAnyPattern(patterns, entry.Name))
            m_shown << entry;
    endResetModel();
}

int TFolderModel::RowOf(const QString& name) const
{
    for (int row = 0; row < m_shown.size(); ++row)
        if (m_shown[row].Name == name)
            return row;
    return -1;
}

int TFolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int TFolderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const TFolderEntry& entry = m_shown[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return displayText(entry, index.column());
    case Qt::DecorationRole:
        if (index.column() == NameColumn)
            return entry.IsFolder ? m_folderIcon : m_fileIcon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case NameRole:
        return entry.Name;
    case IsFolderRole:
        return entry.IsFolder;
    default:
        return {};
    }
}

QVariant TFolderModel::displayText(const TFolderEntry& entry, int column) const
{
    switch (column) {
    case NameColumn:
        return ReadableText(entry.Name);
    case SizeColumn:
        return entry.IsFolder ? QString() : QLocale().formattedDataSize(entry.Size);
    case TypeColumn: {
        if (entry.IsFolder)
            return tr("Folder");
        const qsizetype dot = entry.Name.lastIndexOf(u'.');
        if (dot <= 0 || dot + 1 == entry.Name.size())
            return tr("Plik");
        return tr("Plik %1").arg(ReadableText(entry.Name.mid(dot + 1)).toUpper());
    }
    case DateColumn:
        return QLocale().toString(entry.Modified, QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant TFolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const captions[ColumnCount] = {
        QT_TRANSLATE_NOOP("TFolderModel", "Nazwa"), QT_TRANSLATE_NOOP("TFolderModel", "Rozmiar"),
        QT_TRANSLATE_NOOP("TFolderModel", "Typ"),
        QT_TRANSLATE_NOOP("TFolderModel", "Data modyfikacji")};
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}
