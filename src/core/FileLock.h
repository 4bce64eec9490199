#pragma once
// An advisory lock on a file (flock) that the system drops when its holder ends, however it
// ends: a lock file left behind by a crashed or killed run, empty or naming a dead process,
// never blocks anyone. The file itself stays; it holds the holder's process id as text, for
// whoever wants to know who holds it. Two instances in one process exclude each other too.
// The file is opened without following a link and must be this user's own regular file;
// anything else counts as no lock (Holder) and cannot be taken (TryLock).

#include <QString>
#include <sys/types.h>

class TFileLock
{
public:
    explicit TFileLock(const QString& fileName) : m_fileName(fileName) {}
    ~TFileLock() { Unlock(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Takes the lock, waiting up to waitMs while another holds it; false when it stays held
    // or the file cannot be opened (its folder must exist). Writes this process's id.
    bool TryLock(int waitMs = 0);
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }
    QString FileName() const { return m_fileName; }

    // The id of the process that holds the lock on fileName now; 0 when nobody does, -1 when
    // one does whose id is not written yet.
    static pid_t Holder(const QString& fileName);

private:
    QString m_fileName;
    int m_fd = -1;
};
