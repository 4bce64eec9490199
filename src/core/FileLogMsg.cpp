#include "core/FileLogMsg.h"

#include "core/FileName.h"
#include "core/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<TFileLogMsg*> g_appLog{nullptr};

// One write call for the whole buffer, repeated only after a partial write.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The last count decimal digits of value, at text.
void putDigits(char* text, int value, int count)
{
    for (int i = count - 1; i >= 0; --i, value /= 10)
        text[i] = char('0' + value % 10);
}

// "dd-mm-yyyy hh:nn:ss.zzz" in local time. Built by hand: through QDateTime the stamp costs
// several times the write of the line.
QByteArray timeStamp()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    QByteArray text("dd-mm-yyyy hh:nn:ss.zzz");
    char* at = text.data();
    putDigits(at, local.tm_mday, 2);
    putDigits(at + 3, local.tm_mon + 1, 2);
    putDigits(at + 6, local.tm_year + 1900, 4);
    putDigits(at + 11, local.tm_hour, 2);
    putDigits(at + 14, local.tm_min, 2);
    putDigits(at + 17, local.tm_sec, 2);
    putDigits(at + 20, int(now.tv_nsec / 1'000'000), 3);
    return text;
}

} // namespace

TFileLogMsg::TFileLogMsg(const QString& fileName, uint16_t maxLines)
    : m_fileName(fileName), m_maxLines(maxLines)
{
    MakeFolders(FolderOfFile(fileName));
    RemoveFile(fileName);
}

TFileLogMsg::~TFileLogMsg()
{
    if (m_fd >= 0 && m_linesInFile > m_lines.size())
        rewrite();
    closeFile();
}

void TFileLogMsg::Log(const QString& text)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    QByteArray line = timeStamp();
    line += "   ";
    line += ReadableText(text).toUtf8();
    line += "\r\n";
    m_lines.push_back(line);
    while (m_lines.size() > m_maxLines)
        m_lines.pop_front();
    const size_t slack = std::max<size_t>(1, m_maxLines / 2);
    if (m_fd >= 0 && m_linesInFile + 1 <= size_t(m_maxLines) + slack && append(line))
        return;
    rewrite();
}

bool TFileLogMsg::append(const QByteArray& line)
{
    if (writeAll(m_fd, line)) {
        ++m_linesInFile;
        return true;
    }
    // The file may now end in part of this line: the rewrite that follows replaces it.
    closeFile();
    return false;
}

// The list replaces the file at once (a new file renamed over it), so a crash mid-write never
// leaves half a log; the new file stays open for the appends that follow.
bool TFileLogMsg::rewrite()
{
    closeFile();
    const QByteArray temporary = EncodeFileName(m_fileName + QLatin1String(".new"));
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    QByteArray content;
    content.reserve(qsizetype(m_lines.size()) * 80);
    for (const QByteArray& line : m_lines)
        content += line;
    // The old file goes first: replacing it by the rename makes the file system write the new
    // one out and free the old one at once, milliseconds on ext4. A crash between the two
    // steps leaves the complete list in the ".new" file.
    const QByteArray target = EncodeFileName(m_fileName);
    if (!writeAll(fd, content) || (::unlink(target.constData()) != 0 && errno != ENOENT) ||
        ::rename(temporary.constData(), target.constData()) != 0) {
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    }
    m_fd = fd; // still the renamed file: the appends that follow go to its end
    m_linesInFile = m_lines.size();
    return true;
}

void TFileLogMsg::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void SetAppLog(TFileLogMsg* log)
{
    g_appLog = log;
}

void AppLog(const QString& text)
{
    if (TFileLogMsg* log = g_appLog.load())
        log->Log(text);
}
