#pragma once
// File access that neither blocks nor hides why it failed: what the XML files and the
// settings file are read and written with.

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens fileName for reading when it is a regular file. Anything else (a FIFO, a device, a
// folder) is refused without waiting in open(): a FIFO would block a plain open until some
// writer came along. On failure the file stays closed and error says why.
bool OpenRegularFile(QFile& file, const QString& fileName, QString* error);

// Writes every byte, going on after a short write so that the system's own reason (no space
// left, file too large, permission denied) is what a failure reports. False on failure,
// with that reason in error.
bool WriteWhole(QFileDevice& file, const char* data, qint64 size, QString* error);

// Removes the temporary files an atomic save of fileName leaves beside it when the process
// is killed between writing and renaming ("<name>.XXXXXX"). Only files older than a minute
// go, so another process's save in progress is never disturbed.
void RemoveSaveLeftovers(const QString& fileName);

// Makes the folder entry of fileName durable (after a rename or link into that folder): one
// fdatasync of the folder. False with the system's reason in error when that fails.
bool SyncFolderOf(const QString& fileName, QString* error);

// A file written under a temporary name beside it ("<name>.XXXXXX") and put in its place by
// Commit, so no reader ever sees half of it and a failed write leaves the old file as it was.
// The target's name goes to the system as its own bytes (core/FileName.h). On a failure
// errno keeps the system's reason. The temporary file goes when the object does, unless
// committed.
class TAtomicFile
{
public:
    explicit TAtomicFile(const QString& fileName);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    bool Open(QString* error);
    // Where the content goes while open (unbuffered: a failed write reports at once).
    QFileDevice& Device() { return m_file; }
    // Syncs the data, then renames the file over the target.
    bool Commit(QString* error);
    void Cancel();

private:
    QString m_fileName;
    QByteArray m_temporary;
    QFile m_file;
};
