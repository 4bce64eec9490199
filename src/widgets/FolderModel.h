#pragma once
// The rows of the file dialog's list: one folder's entries (core/FolderListing.h), folders and
// the files the active patterns let through. Names show readable (raw bytes as U+FFFD); the
// exact lossless name is the NameRole, and sizes and dates are in the program's locale.

#include "core/FolderListing.h"

#include <QAbstractTableModel>
#include <QIcon>

class TFolderModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn
    {
        NameColumn,
        SizeColumn,
        TypeColumn,
        DateColumn,
        ColumnCount,
    };
    static constexpr int NameRole = Qt::UserRole;         // QString, lossless
    static constexpr int IsFolderRole = Qt::UserRole + 1; // bool

    TFolderModel(const QIcon& folderIcon, const QIcon& fileIcon, QObject* parent);

    // Shows the entries, files only when a pattern matches them.
    void SetEntries(const QList<TFolderEntry>& entries, const QStringList& patterns);
    const TFolderEntry& Entry(int row) const { return m_shown[row]; }
    // The row of the entry with this exact name, or -1.
    int RowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant displayText(const TFolderEntry& entry, int column) const;

    QIcon m_folderIcon;
    QIcon m_fileIcon;
    QList<TFolderEntry> m_shown;
};
