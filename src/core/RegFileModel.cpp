#include "core/RegFileModel.h"

#include "core/AsciiCase.h"

#include <QByteArrayList>
#include <algorithm>

namespace {

const QByteArray kHeader = "Windows Registry Editor Version 5.00";
const QString kHive = QStringLiteral("HKEY_CURRENT_USER\\");

QString quoted(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        default:
            result += c;
        }
    }
    result += QLatin1Char('"');
    return result;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
std::optional<QString> unquote(const QString& line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString result;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return result;
        }
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case '\\':
            result += QLatin1Char('\\');
            break;
        case '"':
            result += QLatin1Char('"');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> parseDword(const QString& text)
{
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint32_t value = text.toUInt(&ok, 16);
    const bool plainHex = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!ok || !plainHex)
        return std::nullopt;
    return value;
}

std::optional<TRegValue> parseValueLine(const QString& line)
{
    qsizetype pos = 0;
    const std::optional<QString> name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != QLatin1Char('='))
        return std::nullopt;
    ++pos;
    const QString rest = line.mid(pos);
    if (rest.startsWith(QLatin1String("dword:"))) {
        const std::optional<uint32_t> value = parseDword(rest.mid(6));
        if (!value)
            return std::nullopt;
        return TRegValue{*name, *value};
    }
    const std::optional<QString> text = unquote(line, pos);
    if (!text || pos != line.size())
        return std::nullopt;
    return TRegValue{*name, *text};
}

} // namespace

const TRegValue* TRegFileModel::find(const QString& key, const QString& name) const
{
    for (const TRegKey& k : m_keys) {
        if (!SameTextAscii(k.path, key))
            continue;
        for (const TRegValue& v : k.values) {
            if (SameTextAscii(v.name, name))
                return &v;
        }
        return nullptr;
    }
    return nullptr;
}

TRegKey& TRegFileModel::openKey(const QString& key)
{
    for (TRegKey& k : m_keys) {
        if (SameTextAscii(k.path, key))
            return k;
    }
    m_keys.push_back({key, {}});
    return m_keys.back();
}

void TRegFileModel::setValue(const QString& key, const TRegValue& value)
{
    TRegKey& k = openKey(key);
    for (TRegValue& v : k.values) {
        if (SameTextAscii(v.name, value.name)) {
            v.data = value.data;
            return;
        }
    }
    k.values.push_back(value);
}

std::vector<TRegSkippedLine> TRegFileModel::parse(const QByteArray& text)
{
    m_keys.clear();
    std::vector<TRegSkippedLine> skipped;
    if (text.trimmed().isEmpty())
        return skipped;
    QByteArrayList lines = text.split('\n');
    if (lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    if (lines.first().trimmed() != kHeader)
        skipped.push_back({1, QString::fromUtf8(lines.first()).trimmed()});
    std::optional<QString> currentKey;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString path = line.mid(1, line.size() - 2);
            currentKey.reset();
            if (path.startsWith(kHive, Qt::CaseInsensitive) && path.size() > kHive.size()) {
                currentKey = path.mid(kHive.size());
                openKey(*currentKey);
                continue;
            }
        } else if (const std::optional<TRegValue> value = parseValueLine(line);
                   value && currentKey) {
            setValue(*currentKey, *value);
            continue;
        }
        skipped.push_back({int(i + 1), line});
    }
    return skipped;
}

QByteArray TRegFileModel::toText() const
{
    QString text = QString::fromLatin1(kHeader) + QLatin1String("\n\n");
    for (const TRegKey& key : m_keys) {
        text += QLatin1Char('[') + kHive + key.path + QLatin1String("]\n");
        for (const TRegValue& value : key.values) {
            text += quoted(value.name) + QLatin1Char('=');
            if (const uint32_t* dword = std::get_if<uint32_t>(&value.data))
                text += QStringLiteral("dword:%1").arg(*dword, 8, 16, QLatin1Char('0'));
            else
                text += quoted(std::get<QString>(value.data));
            text += QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}
