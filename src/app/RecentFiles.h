#pragma once
// The recent-files list (mruFiles): up to ten scenario paths, newest first, stored as text
// values "MRU1", "MRU2", ... under one settings key.

#include <QString>
#include <QStringList>

class IRegistryBackend;

class TRecentFiles
{
public:
    static constexpr int kMaxCount = 10;

    // An empty path is ignored; a path already listed (compared without regard to letter
    // case) moves to the top; the list is cut to kMaxCount.
    void Add(const QString& path);
    int Count() const { return int(m_items.size()); }
    QString Item(int index) const { return m_items.value(index); }
    const QStringList& Items() const { return m_items; }

    // Replaces the list with the stored one ("MRU1" first); missing and empty values are
    // skipped, duplicates keep their first place.
    void Load(IRegistryBackend& backend, const QString& key);
    // Writes every entry whose name is UTF-8 (the others cannot be settings text) and
    // commits. False when the backend failed.
    bool Save(IRegistryBackend& backend, const QString& key) const;

private:
    QStringList m_items;
};
