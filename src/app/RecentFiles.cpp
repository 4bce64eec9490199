#include "app/RecentFiles.h"

#include "core/FileName.h"
#include "core/RegistryBackend.h"

namespace {

QString valueName(int index)
{
    return QStringLiteral("MRU") + QString::number(index + 1);
}

} // namespace

void TRecentFiles::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    m_items.removeIf(
        [&](const QString& item) { return item.compare(path, Qt::CaseInsensitive) == 0; });
    m_items.prepend(path);
    while (m_items.size() > kMaxCount)
        m_items.removeLast();
}

void TRecentFiles::Load(IRegistryBackend& backend, const QString& key)
{
    m_items.clear();
    for (int i = 0; i < kMaxCount; ++i) {
        const QString path = backend.ReadString(key, valueName(i)).value_or(QString());
        if (!path.isEmpty() && !m_items.contains(path, Qt::CaseInsensitive))
            m_items.append(path);
    }
}

bool TRecentFiles::Save(IRegistryBackend& backend, const QString& key) const
{
    if (!backend.OpenKey(key))
        return false;
    // A name that is not UTF-8 cannot be kept as settings text: it stays for this run only.
    int stored = 0;
    for (const QString& item : m_items) {
        if (!HasRawBytes(item) && !backend.WriteString(key, valueName(stored++), item))
            return false;
    }
    return backend.Commit();
}
