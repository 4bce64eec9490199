#include "core/FileLogMsg.h"

#include "core/FileName.h"
#include "core/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::atomic<TFileLogMsg*> g_appLog{nullptr};

// Names tried beside a log that another running program holds.
constexpr int kOtherNames = 9;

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

// Whether a running writer holds the file: its lock, taken when it writes the file.
bool heldByAWriter(const QString& fileName)
{
    const int fd = ::open(EncodeFileName(fileName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The name, or when a running writer holds it "<name>-2<suffix>" and on: a log that another
// program writes now is never started afresh under it.
QString freeLogName(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype cut = dot > slash + 1 ? dot : fileName.size();
    for (int n = 1; n <= kOtherNames; ++n) {
        const QString name =
            n == 1 ? fileName
                   : fileName.left(cut) + QStringLiteral("-%1").arg(n) + fileName.mid(cut);
        if (!heldByAWriter(name))
            return name;
    }
    return fileName.left(cut) + QStringLiteral("-%1").arg(::getpid()) + fileName.mid(cut);
}

} // namespace

TFileLogMsg::TFileLogMsg(const QString& fileName, uint16_t maxLines)
    : m_fileName(freeLogName(fileName)), m_maxLines(maxLines)
{
    MakeFolders(FolderOfFile(m_fileName));
    RemoveFile(m_fileName);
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
// leaves half a log; the new file stays open for the appends that follow, and locked, so that
// another program starting meanwhile leaves it alone. The old file is let go only when the new
// one has taken its name.
bool TFileLogMsg::rewrite()
{
    const QByteArray temporary = EncodeFileName(m_fileName + QLatin1String(".new"));
    const int fd = ::open(temporary.constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        closeFile();
        return false;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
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
        closeFile();
        return false;
    }
    closeFile();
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
