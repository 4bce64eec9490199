#pragma once
// The file system questions and changes the program asks by a name it holds, done on the
// name's own bytes (core/FileName.h): Qt's QFileInfo and QDir would re-encode the name and
// miss a file whose name is not UTF-8.

#include <QString>
#include <QStringList>

enum class TFileKind
{
    Missing, // nothing there, or not reachable
    Regular,
    Folder,
    Other, // a FIFO, a device, a socket
};

// What the name leads to, symbolic links followed.
TFileKind KindOfFile(const QString& name);
bool FileExists(const QString& name);
bool IsRegularFile(const QString& name);
bool IsFolder(const QString& name);

// A film, picture or icon that a file names must be a local regular file: its absolute path,
// which begins with "/" so that no player reads a protocol ("http://", "av://") out of it;
// empty when the name leads to no regular file. The name as typed is what messages show.
QString LocalRegularFile(const QString& name);

// Makes the folder with every missing parent (mode 0777 less the umask). True when it is
// there afterwards.
bool MakeFolders(const QString& folder);

// Removes a file (not a folder). True when it is gone afterwards, also when it never was.
bool RemoveFile(const QString& name);

// Renames (moves within one file system) from to to, replacing a file there.
bool RenameFile(const QString& from, const QString& to);

// Copies a regular file to a new file (never over an existing one), with its permission bits.
// False when the copy is not complete; a partial copy is removed.
bool CopyFile(const QString& from, const QString& to);

// The names in a folder, without "." and "..", in no particular order; empty when the folder
// cannot be read.
QStringList FolderEntries(const QString& folder);
