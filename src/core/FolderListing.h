#pragma once
// One folder's entries as a file dialog lists them, read on the names' own bytes
// (core/FileName.h), so an entry whose name is not UTF-8 is listed and can be opened.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TFolderEntry
{
    QString Name;          // lossless (core/FileName.h), no folder part
    bool IsFolder = false; // symbolic links followed; a dangling link is a file
    qint64 Size = 0;
    QDateTime Modified;
};

struct TFolderListing
{
    QList<TFolderEntry> Entries; // in ListOrder
    QString Error;               // the system's reason when the folder cannot be read (Polish)
};

// The visible entries: "." and ".." and hidden names (a leading '.') are left out.
TFolderListing ListFolder(const QString& folder);

// Folders first, then by name with letter case ignored (a plain case-folded compare, not the
// locale's collation, so the order is the same on every machine); names equal but for case
// keep a fixed order by their exact text.
bool ListOrder(const TFolderEntry& a, const TFolderEntry& b);

// The absolute folder and each of its parents up to "/", innermost first.
QStringList FolderAndParents(const QString& folder);
