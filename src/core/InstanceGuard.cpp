/*
 * Decides which process is the one desktop program and tells others where its output goes.
 * TInstanceGuard takes the lock; DesktopProgramRuns looks at the same lock file from outside, and
 * RunningDesktopOutput goes on to the channel only when it is held. The answer is text from
 * FormatDesktopOutput, read back by ParseDesktopOutput, and SendsIntoDesktopShow compares the
 * result with a planned destination.
 */
#include "core/InstanceGuard.h"

#include "core/InstanceChannel.h"

#include <arpa/inet.h>

namespace {

const QString kLockName = QStringLiteral("Kinetra.lock");

// Long enough for a program that has just taken its lock to start listening.
constexpr int kAnswerWaitMs = 3000;

// An empty destination counts as broadcast.
bool isBroadcast(const QString& address)
{
    const QString trimmed = address.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("255.255.255.255");
}

} // namespace

// m_folder must stay declared before m_lock, whose path is built from it.
TInstanceGuard::TInstanceGuard() : m_folder(CheckRuntimeFolder()), m_lock(m_folder.Path + kLockName)
{
}

bool TInstanceGuard::Acquire()
{
    return m_folder.Usable() && m_lock.TryLock();
}

bool DesktopProgramRuns(const TRuntimeFolder& folder)
{
    return folder.Usable() && TFileLock::Holder(folder.Path + kLockName) != 0;
}

std::optional<TDesktopOutput> RunningDesktopOutput(const TRuntimeFolder& folder)
{
    // Without this check a caller could wait the full three seconds when no program runs.
    if (!DesktopProgramRuns(folder))
        return std::nullopt;
    const std::optional<QByteArray> answer =
        AskRunningInstance(folder, kAskOutput, std::chrono::milliseconds(kAnswerWaitMs));
    return answer ? ParseDesktopOutput(*answer) : std::nullopt;
}

QByteArray FormatDesktopOutput(const TDesktopOutput& output)
{
    // The destination goes in last, so a "%1" typed in it is not taken for a placeholder.
    return QStringLiteral("%1 %2 %3")
        .arg(output.Enabled ? 1 : 0)
        .arg(output.Port)
        .arg(output.Destination.trimmed())
        .toUtf8();
}

std::optional<TDesktopOutput> ParseDesktopOutput(const QByteArray& text)
{
    // "<on> <port> <destination>": the destination is the rest of the line, as typed.
    const QByteArray line = text.trimmed();
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    const QByteArray enabled = line.left(first);
    bool portOk = false;
    const uint port = line.mid(first + 1, second < 0 ? -1 : second - first - 1).toUInt(&portOk);
    // The range is checked before the cast, which would turn 70000 into 4464.
    if (first < 0 || (enabled != "0" && enabled != "1") || !portOk || port > 0xFFFF)
        return std::nullopt;
    TDesktopOutput output;
    output.Enabled = enabled == "1";
    output.Port = uint16_t(port);
    output.Destination = second < 0 ? QString() : QString::fromUtf8(line.mid(second + 1));
    return output;
}

bool SendsIntoDesktopShow(const TDesktopOutput& desktop, const QString& destination, uint16_t port)
{
    if (!desktop.Enabled || desktop.Port != port)
        return false;
    if (isBroadcast(desktop.Destination) || isBroadcast(destination))
        return true;
    in_addr ours{};
    in_addr theirs{};
    // Two IPv4 addresses compare by value; anything else compares as text, without a name lookup.
    if (::inet_pton(AF_INET, destination.trimmed().toLatin1().constData(), &ours) == 1 &&
        ::inet_pton(AF_INET, desktop.Destination.toLatin1().constData(), &theirs) == 1)
        return ours.s_addr == theirs.s_addr;
    return destination.trimmed().compare(desktop.Destination, Qt::CaseInsensitive) == 0;
}
