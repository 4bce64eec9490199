#pragma once
// A settings backend in memory: what was committed is what a later run would read.

#include "core/RegistryBackend.h"

#include <QMap>
#include <QVariant>

class TMemoryBackend : public IRegistryBackend
{
public:
    using TKey = QMap<QString, QVariant>; // lower-case name -> uint32_t or QString

    std::optional<uint32_t> ReadDword(const QString& key, const QString& name) override
    {
        const QVariant value = m_committed.value(key.toLower()).value(name.toLower());
        if (value.typeId() != QMetaType::UInt)
            return std::nullopt;
        return value.toUInt();
    }
    std::optional<QString> ReadString(const QString& key, const QString& name) override
    {
        const QVariant value = m_committed.value(key.toLower()).value(name.toLower());
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    }
    bool OpenKey(const QString& key) override
    {
        m_pending[key.toLower()];
        return !m_failing;
    }
    bool WriteDword(const QString& key, const QString& name, uint32_t value) override
    {
        m_pending[key.toLower()][name.toLower()] = value;
        return !m_failing;
    }
    bool WriteString(const QString& key, const QString& name, const QString& value) override
    {
        m_pending[key.toLower()][name.toLower()] = value;
        return !m_failing;
    }
    bool Commit() override
    {
        if (m_failing)
            return false;
        for (auto key = m_pending.cbegin(); key != m_pending.cend(); ++key) {
            for (auto value = key->cbegin(); value != key->cend(); ++value)
                m_committed[key.key()][value.key()] = value.value();
        }
        m_pending.clear();
        return true;
    }

    TKey Committed(const QString& key) const { return m_committed.value(key.toLower()); }
    void SetFailing(bool failing) { m_failing = failing; }

private:
    QMap<QString, TKey> m_committed;
    QMap<QString, TKey> m_pending;
    bool m_failing = false;
};
