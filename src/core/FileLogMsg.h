#pragma once
// A small rolling log of one run: each message is one time-stamped line
// ("dd-mm-yyyy hh:nn:ss.zzz", blank, mark blank, blank, text, CR LF). The constructor deletes
// the old file, so every run starts fresh, unless another running program writes it: a writer
// holds a lock on its file from its first message on, and a log whose name is held takes the
// first free "<name>-2.txt"… instead (FileName tells which). A message is appended to the file with
// one write, so the file never ends in half a line; a trim now and then rewrites the file with the
// newest maxLines messages and replaces it at once. Between trims the file holds the newest
// maxLines messages and at most maxLines / 2 older ones; the destructor trims, so a run that ends
// holds exactly the newest maxLines. A message with line breaks counts as one. Every failure is
// swallowed: the messages stay in memory and the next message writes the whole list again.
// Thread-safe: one lock per instance, held from building the line to the end of its write.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <deque>
#include <mutex>

class TFileLogMsg
{
public:
    explicit TFileLogMsg(const QString& fileName, uint16_t maxLines = 2000);
    ~TFileLogMsg();
    TFileLogMsg(const TFileLogMsg&) = delete;
    TFileLogMsg& operator=(const TFileLogMsg&) = delete;

    void Log(const QString& text);
    QString FileName() const { return m_fileName; }

private:
    bool append(const QByteArray& line);
    bool rewrite();
    void closeFile();

    std::recursive_mutex m_lock;
    QString m_fileName;
    std::deque<QByteArray> m_lines; // each with its CR LF, oldest first
    uint16_t m_maxLines;
    size_t m_linesInFile = 0; // messages the file holds now, older ones included
    int m_fd = -1;            // open for appending while the file is in step with m_lines
};

// The application log of this run, for code far from the main window (file errors in English,
// for instance). Not owned; nullptr while there is none, and then AppLog writes nothing.
void SetAppLog(TFileLogMsg* log);
void AppLog(const QString& text);
