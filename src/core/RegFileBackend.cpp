#include "core/RegFileBackend.h"

#include "core/FileLock.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/SafeFile.h"
#include "core/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two runs saving at the same moment take turns.
constexpr int kLockWaitMs = 3000;

// A key is written bare inside [ ] on a line of its own, so it cannot be empty or hold a
// line break.
bool isWritableKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('\n')) && !key.contains(QLatin1Char('\r'));
}

} // namespace

TRegFileBackend::TRegFileBackend(const QString& fileName) : m_fileName(fileName) {}

// A value of the other kind reads as missing.
template <class T> std::optional<T> TRegFileBackend::read(const QString& key, const QString& name)
{
    ensureLoaded();
    const TRegValue* value = m_model.find(key, name);
    if (!value || !std::holds_alternative<T>(value->data))
        return std::nullopt;
    return std::get<T>(value->data);
}

std::optional<uint32_t> TRegFileBackend::ReadDword(const QString& key, const QString& name)
{
    return read<uint32_t>(key, name);
}

std::optional<QString> TRegFileBackend::ReadString(const QString& key, const QString& name)
{
    return read<QString>(key, name);
}

bool TRegFileBackend::OpenKey(const QString& key)
{
    if (!isWritableKey(key))
        return false;
    ensureLoaded();
    m_model.openKey(key);
    m_pending.push_back({key, std::nullopt});
    return true;
}

bool TRegFileBackend::WriteDword(const QString& key, const QString& name, uint32_t value)
{
    if (!isWritableKey(key))
        return false;
    ensureLoaded();
    const TRegValue entry{name, value};
    m_model.setValue(key, entry);
    m_pending.push_back({key, entry});
    return true;
}

bool TRegFileBackend::WriteString(const QString& key, const QString& name, const QString& value)
{
    if (!isWritableKey(key))
        return false;
    ensureLoaded();
    const TRegValue entry{name, value};
    m_model.setValue(key, entry);
    m_pending.push_back({key, entry});
    return true;
}

bool TRegFileBackend::Commit()
{
    ensureLoaded();
    const QString folder = FolderOfFile(m_fileName);
    if (!MakeFolders(folder)) {
        m_lastError = tr("Nie można utworzyć folderu %1: %2")
                          .arg(ReadableText(folder), PolishSystemError(errno));
        return false;
    }
    TFileLock lock(m_fileName + QLatin1String(".lock"));
    if (!lock.TryLock(kLockWaitMs)) {
        m_lastError =
            tr("plik %1 jest zablokowany przez inny program").arg(ReadableText(m_fileName));
        return false;
    }
    TRegFileModel merged;
    if (!readFile(merged)) {
        m_lastError = tr("Nie można odczytać pliku %1, by dopisać do niego zmiany: %2")
                          .arg(ReadableText(m_fileName), PolishSystemError(errno));
        return false;
    }
    for (const TPendingWrite& write : m_pending) {
        if (write.value)
            merged.setValue(write.key, *write.value);
        else
            merged.openKey(write.key);
    }
    if (!writeFile(merged))
        return false;
    m_model = std::move(merged);
    m_pending.clear();
    return true;
}

void TRegFileBackend::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    readFile(m_model, &m_damage);
}

std::optional<TRegFileDamage> TRegFileBackend::Damage()
{
    ensureLoaded();
    return m_damage;
}

bool TRegFileBackend::readFile(TRegFileModel& model, std::optional<TRegFileDamage>* damage) const
{
    model = TRegFileModel();
    struct stat entry
    {
    };
    if (::lstat(EncodeFileName(m_fileName).constData(), &entry) != 0)
        return true; // nothing there, not even a dangling link
    QFile file;
    if (!OpenRegularFile(file, m_fileName, nullptr))
        return false;
    const QByteArray text = file.readAll();
    file.close();
    TRegFileDamage found{model.parse(text), QString()};
    if (found.skipped.empty())
        return true;
    // Keep the damaged file for the operator to inspect; replace an older copy.
    const QString copy = m_fileName + QLatin1String(".bad");
    RemoveFile(copy);
    QFile aside;
    const int fd = ::open(EncodeFileName(copy).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool kept =
        fd >= 0 && aside.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
        ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && aside.write(text) == text.size() && aside.flush();
    if (fd >= 0 && !aside.isOpen())
        ::close(fd);
    if (kept)
        found.copyName = copy;
    if (damage)
        *damage = std::move(found);
    return kept;
}

bool TRegFileBackend::writeFile(const TRegFileModel& model)
{
    RemoveSaveLeftovers(m_fileName);
    TAtomicFile file(m_fileName);
    const auto fail = [this] {
        m_lastError = CannotSaveText(ReadableText(m_fileName), errno);
        return false;
    };
    if (!file.Open(nullptr))
        return fail();
    // Only the owner may read the settings (the password hash is among them).
    if (::fchmod(file.Device().handle(), S_IRUSR | S_IWUSR) != 0)
        return fail();
    const QByteArray text = model.toText();
    if (!WriteWhole(file.Device(), text.constData(), text.size(), nullptr) || !file.Commit(nullptr))
        return fail();
    return true;
}

std::shared_ptr<IRegistryBackend> CreateDefaultRegistryBackend()
{
    QString base = DecodeFileName(qgetenv("XDG_CONFIG_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = DecodeFileName(qgetenv("HOME")) + QLatin1String("/.config");
    return std::make_shared<TRegFileBackend>(QDir::cleanPath(base) +
                                             QLatin1String("/Brevon/Kinetra.reg"));
}
