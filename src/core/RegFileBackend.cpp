#include "core/RegFileBackend.h"

#include "core/FileLock.h"
#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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
    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_lastError = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    TFileLock lock(m_fileName + QLatin1String(".lock"));
    if (!lock.TryLock(kLockWaitMs)) {
        m_lastError = QStringLiteral("%1 is locked by another program").arg(m_fileName);
        return false;
    }
    TRegFileModel merged;
    if (!readFile(merged)) {
        m_lastError = QStringLiteral("Cannot read %1 to merge into it").arg(m_fileName);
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
    if (!QFileInfo::exists(m_fileName) && !QFileInfo(m_fileName).isSymLink())
        return true;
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
    QFile::remove(copy);
    QFile aside(copy);
    const bool kept = aside.open(QIODevice::WriteOnly) &&
                      ::fchmod(aside.handle(), S_IRUSR | S_IWUSR) == 0 &&
                      aside.write(text) == text.size() && aside.flush();
    if (kept)
        found.copyName = copy;
    if (damage)
        *damage = std::move(found);
    return kept;
}

bool TRegFileBackend::writeFile(const TRegFileModel& model)
{
    RemoveSaveLeftovers(m_fileName);
    QSaveFile file(m_fileName);
    const QString cannot = QStringLiteral("Cannot write %1: %2");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_lastError = cannot.arg(m_fileName, file.errorString());
        return false;
    }
    // Only the owner may read the settings (the password hash is among them).
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        m_lastError = cannot.arg(m_fileName, QString::fromLocal8Bit(std::strerror(errno)));
        file.cancelWriting();
        return false;
    }
    const QByteArray text = model.toText();
    QString reason;
    if (!WriteWhole(file, text.constData(), text.size(), &reason)) {
        m_lastError = cannot.arg(m_fileName, reason);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_lastError = cannot.arg(m_fileName, file.errorString());
        return false;
    }
    return true;
}

std::shared_ptr<IRegistryBackend> CreateDefaultRegistryBackend()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    return std::make_shared<TRegFileBackend>(QDir::cleanPath(base) +
                                             QLatin1String("/Brevon/Kinetra.reg"));
}
