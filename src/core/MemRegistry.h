#pragma once
// The settings store: an in-memory cache of typed values in named sections, filled on
// demand from the backend (each value fetched at most once) and written back as a whole by
// Save, which the destructor calls when anything is modified. Main thread only.

#include "core/RegistryBackend.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

inline constexpr const char* kApplicationTitle = "Kinetra";

// The geometry of a window, so the store can remember placements without a widget header.
class IFormGeometry
{
public:
    virtual ~IFormGeometry() = default;
    virtual QString FormName() const = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetTop(int value) = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
};

class TMemRegistry
{
public:
    TMemRegistry(const QString& rootKey, std::shared_ptr<IRegistryBackend> backend);
    ~TMemRegistry();
    TMemRegistry(const TMemRegistry&) = delete;
    TMemRegistry& operator=(const TMemRegistry&) = delete;

    bool ReadBool(const QString& name, bool defaultValue, const QString& section);
    int32_t ReadInteger(const QString& name, int32_t defaultValue, const QString& section);
    QString ReadString(const QString& name, const QString& defaultValue, const QString& section);

    void WriteBool(const QString& name, bool value, const QString& section);
    void WriteInteger(const QString& name, int32_t value, const QString& section);
    void WriteString(const QString& name, const QString& value, const QString& section);

    bool Save();
    // Told why a Save failed (the backend's reason), also when the destructor saves.
    std::function<void(const QString& reason)> OnSaveFailed;
    bool Modified() const { return m_modified; }
    QString RootKey() const { return m_rootKey; }
    IRegistryBackend& Backend() { return *m_backend; }

    // "Software\Brevon\" + application title, then "\" + subKey when subKey is not empty.
    static QString GetKeyPath(const QString& subKey);

private:
    struct TValue
    {
        QString name;
        QVariant value; // int32_t, bool or QString
    };
    struct TSection
    {
        QString name;
        std::vector<TValue> values;
    };

    bool saveAll();
    TValue* find(const QString& section, const QString& name);
    void store(const QString& section, const QString& name, const QVariant& value);
    QString keyOf(const QString& section) const;

    QString m_rootKey;
    bool m_modified = false;
    std::vector<TSection> m_sections;
    std::shared_ptr<IRegistryBackend> m_backend;
};

// Section "View\" + prefix + form name; "Left", "Top", "Width", "Height" with the form's
// current values as defaults.
void ReadFormPlacement(IFormGeometry& form, TMemRegistry& store, const QString& prefix);
void WriteFormPlacement(const IFormGeometry& form, TMemRegistry& store, const QString& prefix);

// The process-wide store, created first thing at start-up and saved when destroyed.
TMemRegistry* GetMemRegistry();
void SetMemRegistry(TMemRegistry* store);
