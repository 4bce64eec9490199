#pragma once
// A small rolling log of one run: each message is one time-stamped line
// ("dd-mm-yyyy hh:nn:ss.zzz", blank, mark blank, blank, text, CR LF), only the newest
// maxLines remain, and the whole file is rewritten under the lock after every message so the
// file on disk always holds every line so far. The constructor deletes the old file. Every
// failure is swallowed and retried with the next message. Thread-safe.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <mutex>

class TFileLogMsg
{
public:
    explicit TFileLogMsg(const QString& fileName, uint16_t maxLines = 2000);
    TFileLogMsg(const TFileLogMsg&) = delete;
    TFileLogMsg& operator=(const TFileLogMsg&) = delete;

    void Log(const QString& text);
    QString FileName() const { return m_fileName; }

private:
    void writeFile();

    std::recursive_mutex m_lock;
    QString m_fileName;
    QStringList m_lines;
    uint16_t m_maxLines;
};
