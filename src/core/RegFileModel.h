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

// A line of the file that could not be read, numbered from 1.
struct TRegSkippedLine
{
    int number = 0;
    QString text;
};

class TRegFileModel
{
public:
    const TRegValue* find(const QString& key, const QString& name) const;
    TRegKey& openKey(const QString& key);
    void setValue(const QString& key, const TRegValue& value);

    // Reads every line of the text that parses and returns the ones that do not, in order:
    // a wrong first line (the header), a key outside HKEY_CURRENT_USER and the values under
    // it, a value outside any key, a value line that does not parse. Empty for a sound text.
    std::vector<TRegSkippedLine> parse(const QByteArray& text);
    QByteArray toText() const;

private:
    std::vector<TRegKey> m_keys;
};
