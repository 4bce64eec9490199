#pragma once
// An in-memory backend that counts every fetch and can be told to fail at one key.

#include "core/RegistryBackend.h"

#include <QMap>
#include <QStringList>
#include <variant>

class TFakeRegistryBackend : public IRegistryBackend
{
public:
    using TData = std::variant<uint32_t, QString>;

    std::optional<uint32_t> ReadDword(const QString& key, const QString& name) override
    {
        ++fetches[id(key, name)];
        const auto it = stored.find(id(key, name));
        if (it == stored.end() || !std::holds_alternative<uint32_t>(*it))
            return std::nullopt;
        return std::get<uint32_t>(*it);
    }
    std::optional<QString> ReadString(const QString& key, const QString& name) override
    {
        ++fetches[id(key, name)];
        const auto it = stored.find(id(key, name));
        if (it == stored.end() || !std::holds_alternative<QString>(*it))
            return std::nullopt;
        return std::get<QString>(*it);
    }
    bool OpenKey(const QString& key) override
    {
        calls << "open " + key;
        return key != failingKey;
    }
    bool WriteDword(const QString& key, const QString& name, uint32_t value) override
    {
        calls << QStringLiteral("dword %1 %2").arg(id(key, name)).arg(value);
        stored[id(key, name)] = value;
        return true;
    }
    bool WriteString(const QString& key, const QString& name, const QString& value) override
    {
        calls << "string " + id(key, name) + " " + value;
        stored[id(key, name)] = value;
        return true;
    }
    bool Commit() override
    {
        calls << "commit";
        return true;
    }

    // The fake compares exactly: the store must pass the names in the case it first saw.
    static QString id(const QString& key, const QString& name) { return key + "|" + name; }

    QMap<QString, TData> stored;
    QMap<QString, int> fetches;
    QStringList calls;
    QString failingKey;
};
