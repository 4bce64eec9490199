#include "core/InstanceGuard.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLockName = QStringLiteral("Kinetra.lock");
const QString kOutputName = QStringLiteral("Kinetra.output");

const TInstanceGuard* g_held = nullptr;

bool isBroadcast(const QString& address)
{
    const QString trimmed = address.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("255.255.255.255");
}

} // namespace

QString GetRuntimeFolder()
{
    // Relative values are invalid for the XDG variables and are ignored, as the standard says.
    // The folder's name is taken as bytes (core/FileName.h): Qt's lossy conversion would name
    // a different folder when it holds bytes that are not UTF-8.
    QString folder = DecodeFileName(qgetenv("XDG_RUNTIME_DIR"));
    if (!folder.startsWith(u'/')) {
        QString temporary = DecodeFileName(qgetenv("TMPDIR"));
        if (!temporary.startsWith(u'/'))
            temporary = QStringLiteral("/tmp");
        folder = temporary + QStringLiteral("/kinetra-%1").arg(::getuid());
    }
    folder = QDir::cleanPath(folder) + QLatin1Char('/');
    if (!FileExists(folder) && MakeFolders(folder))
        ::chmod(EncodeFileName(folder).constData(), S_IRWXU);
    return folder;
}

TInstanceGuard::TInstanceGuard() : m_folder(GetRuntimeFolder()), m_lock(m_folder + kLockName) {}

TInstanceGuard::~TInstanceGuard()
{
    if (g_held == this)
        g_held = nullptr;
}

bool TInstanceGuard::Acquire()
{
    if (!m_lock.TryLock())
        return false;
    g_held = this;
    // What an earlier holder announced is not ours: until we announce, nothing is believed.
    RemoveFile(m_folder + kOutputName);
    return true;
}

void AnnounceDesktopOutput(const TDesktopOutput& output)
{
    if (g_held)
        g_held->AnnounceOutput(output);
}

pid_t TInstanceGuard::RunningInstance() const
{
    return m_lock.IsLocked() ? 0 : TFileLock::Holder(m_lock.FileName());
}

bool TInstanceGuard::AnnounceOutput(const TDesktopOutput& output) const
{
    TAtomicFile file(m_folder + kOutputName);
    if (!m_lock.IsLocked() || !file.Open(nullptr))
        return false;
    const QByteArray text = QStringLiteral("%1\n%2\n%3\n")
                                .arg(output.Enabled ? 1 : 0)
                                .arg(output.Destination.trimmed())
                                .arg(output.Port)
                                .toUtf8();
    return WriteWhole(file.Device(), text.constData(), text.size(), nullptr) &&
           file.Commit(nullptr);
}

std::optional<TDesktopOutput> RunningDesktopOutput()
{
    const QString folder = GetRuntimeFolder();
    if (TFileLock::Holder(folder + kLockName) == 0)
        return std::nullopt;
    QFile file;
    if (!OpenRegularFile(file, folder + kOutputName, nullptr))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    TDesktopOutput output;
    output.Enabled = lines[0].trimmed() == "1";
    output.Destination = QString::fromUtf8(lines[1]).trimmed();
    output.Port = uint16_t(lines[2].trimmed().toUInt());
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
    if (::inet_pton(AF_INET, destination.trimmed().toLatin1().constData(), &ours) == 1 &&
        ::inet_pton(AF_INET, desktop.Destination.toLatin1().constData(), &theirs) == 1)
        return ours.s_addr == theirs.s_addr;
    return destination.trimmed().compare(desktop.Destination, Qt::CaseInsensitive) == 0;
}
