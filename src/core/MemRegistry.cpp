#include "core/MemRegistry.h"

#include "core/AsciiCase.h"

namespace {

TMemRegistry* g_memRegistry = nullptr;

const QString kBackslash = QStringLiteral("\\");

// A cached text where a number is wanted counts only when it is a plain decimal int32.
bool textToInteger(const QString& text, int32_t& result)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (ok)
        result = value;
    return ok;
}

} // namespace

TMemRegistry::TMemRegistry(const QString& rootKey, std::shared_ptr<IRegistryBackend> backend)
    : m_rootKey(rootKey.endsWith(kBackslash) ? rootKey.chopped(1) : rootKey),
      m_backend(std::move(backend))
{
}

TMemRegistry::~TMemRegistry()
{
    if (m_modified)
        Save();
}

bool TMemRegistry::ReadBool(const QString& name, bool defaultValue, const QString& section)
{
    if (const TValue* cached = find(section, name)) {
        switch (cached->value.typeId()) {
        case QMetaType::Bool:
            return cached->value.toBool();
        case QMetaType::Int:
            return cached->value.toInt() != 0;
        default:
            return defaultValue;
        }
    }
    const std::optional<uint32_t> stored = m_backend->ReadDword(keyOf(section), name);
    if (!stored)
        return defaultValue;
    store(section, name, QVariant(*stored != 0));
    return *stored != 0;
}

int32_t TMemRegistry::ReadInteger(const QString& name, int32_t defaultValue, const QString& section)
{
    if (const TValue* cached = find(section, name)) {
        int32_t value = defaultValue;
        switch (cached->value.typeId()) {
        case QMetaType::Bool:
            return cached->value.toBool() ? 1 : 0;
        case QMetaType::Int:
            return cached->value.toInt();
        default:
            return textToInteger(cached->value.toString(), value) ? value : defaultValue;
        }
    }
    const std::optional<uint32_t> stored = m_backend->ReadDword(keyOf(section), name);
    if (!stored)
        return defaultValue;
    const auto value = static_cast<int32_t>(*stored);
    store(section, name, QVariant(int(value)));
    return value;
}

QString TMemRegistry::ReadString(const QString& name, const QString& defaultValue,
                                 const QString& section)
{
    if (const TValue* cached = find(section, name)) {
        if (cached->value.typeId() == QMetaType::Bool)
            return cached->value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return cached->value.toString();
    }
    const std::optional<QString> stored = m_backend->ReadString(keyOf(section), name);
    if (!stored)
        return defaultValue;
    store(section, name, QVariant(*stored));
    return *stored;
}

void TMemRegistry::WriteBool(const QString& name, bool value, const QString& section)
{
    store(section, name, QVariant(value));
}

void TMemRegistry::WriteInteger(const QString& name, int32_t value, const QString& section)
{
    store(section, name, QVariant(int(value)));
}

void TMemRegistry::WriteString(const QString& name, const QString& value, const QString& section)
{
    store(section, name, QVariant(value));
}

bool TMemRegistry::Save()
{
    if (saveAll()) {
        m_modified = false;
        return true;
    }
    if (OnSaveFailed)
        OnSaveFailed(m_backend->LastError());
    return false;
}

bool TMemRegistry::saveAll()
{
    for (const TSection& section : m_sections) {
        const QString key = keyOf(section.name);
        if (!m_backend->OpenKey(key))
            return false;
        for (const TValue& value : section.values) {
            bool ok = false;
            switch (value.value.typeId()) {
            case QMetaType::Bool:
                ok = m_backend->WriteDword(key, value.name, value.value.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
                ok = m_backend->WriteDword(key, value.name,
                                           static_cast<uint32_t>(value.value.toInt()));
                break;
            default:
                ok = m_backend->WriteString(key, value.name, value.value.toString());
                break;
            }
            if (!ok)
                return false;
        }
    }
    return m_backend->Commit();
}

QString TMemRegistry::GetKeyPath(const QString& subKey)
{
    const QString path = QStringLiteral("Software\\Brevon\\") + QLatin1String(kApplicationTitle);
    return subKey.isEmpty() ? path : path + kBackslash + subKey;
}

TMemRegistry::TValue* TMemRegistry::find(const QString& section, const QString& name)
{
    for (TSection& s : m_sections) {
        if (!SameTextAscii(s.name, section))
            continue;
        for (TValue& v : s.values) {
            if (SameTextAscii(v.name, name))
                return &v;
        }
        return nullptr;
    }
    return nullptr;
}

void TMemRegistry::store(const QString& section, const QString& name, const QVariant& value)
{
    m_modified = true;
    for (TSection& s : m_sections) {
        if (!SameTextAscii(s.name, section))
            continue;
        for (TValue& v : s.values) {
            if (SameTextAscii(v.name, name)) {
                v.value = value;
                return;
            }
        }
        s.values.push_back({name, value});
        return;
    }
    m_sections.push_back({section, {{name, value}}});
}

QString TMemRegistry::keyOf(const QString& section) const
{
    return section.isEmpty() ? m_rootKey : m_rootKey + kBackslash + section;
}

void ReadFormPlacement(IFormGeometry& form, TMemRegistry& store, const QString& prefix)
{
    const QString section = QStringLiteral("View\\") + prefix + form.FormName();
    form.SetLeft(store.ReadInteger(QStringLiteral("Left"), form.Left(), section));
    form.SetTop(store.ReadInteger(QStringLiteral("Top"), form.Top(), section));
    form.SetWidth(store.ReadInteger(QStringLiteral("Width"), form.Width(), section));
    form.SetHeight(store.ReadInteger(QStringLiteral("Height"), form.Height(), section));
}

void WriteFormPlacement(const IFormGeometry& form, TMemRegistry& store, const QString& prefix)
{
    const QString section = QStringLiteral("View\\") + prefix + form.FormName();
    store.WriteInteger(QStringLiteral("Left"), form.Left(), section);
    store.WriteInteger(QStringLiteral("Top"), form.Top(), section);
    store.WriteInteger(QStringLiteral("Width"), form.Width(), section);
    store.WriteInteger(QStringLiteral("Height"), form.Height(), section);
}

TMemRegistry* GetMemRegistry()
{
    return g_memRegistry;
}

void SetMemRegistry(TMemRegistry* store)
{
    g_memRegistry = store;
}
