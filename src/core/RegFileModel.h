#pragma once
// The content of a registry-export file in memory: keys in file order, each with its values
// in order. Keys and names compare with ASCII case folding and keep their first spelling.

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

struct TRegValue
{
    QString name;
    std::variant<uint32_t, QString> data;
};

struct TRegKey
{
    QString path; // below HKEY_CURRENT_USER, e.g. "Software\Brevon\Kinetra\ArtNet"
    std::vector<TRegValue> values;
};

class TRegFileModel
{
public:
    const TRegValue* find(const QString& key, const QString& name) const;
    TRegKey& openKey(const QString& key);
    void setValue(const QString& key, const TRegValue& value);

    // Parses the whole text; on any error returns false and leaves the model empty.
    bool parse(const QByteArray& text);
    QByteArray toText() const;

private:
    bool parseLines(const QByteArray& text);

    std::vector<TRegKey> m_keys;
};
