#pragma once
// The settings kept in one text file of the registry-export form:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Brevon\Kinetra\ArtNet]
//   "Enabled"=dword:00000001
//   "Mask"="255.255.255.255"
//
// UTF-8, LF line ends (CR LF accepted). Inside quotes \\ and \" stand for a backslash and a
// quote; \n and \r for the line breaks a one-line value cannot hold otherwise. Keys and
// names keep the case they were first seen in. The file is read on first use. A file that
// cannot be parsed is moved aside to <name>.bad and the store starts empty; it is never
// overwritten. Commit merges the writes since the last commit into the file as it is then
// (another run may have saved meanwhile) and replaces it atomically, readable by the owner
// only.

#include "core/RegFileModel.h"
#include "core/RegistryBackend.h"

#include <QString>
#include <vector>

class TRegFileBackend : public IRegistryBackend
{
public:
    explicit TRegFileBackend(const QString& fileName);

    std::optional<uint32_t> ReadDword(const QString& key, const QString& name) override;
    std::optional<QString> ReadString(const QString& key, const QString& name) override;
    bool OpenKey(const QString& key) override;
    bool WriteDword(const QString& key, const QString& name, uint32_t value) override;
    bool WriteString(const QString& key, const QString& name, const QString& value) override;
    bool Commit() override;
    QString LastError() const override { return m_lastError; }

    QString FileName() const { return m_fileName; }

private:
    struct TPendingWrite
    {
        QString key;
        std::optional<TRegValue> value; // none: just open the key
    };

    void ensureLoaded();
    template <class T> std::optional<T> read(const QString& key, const QString& name);
    // The file's content now; false when it exists but is damaged and could not be moved aside.
    bool readFile(TRegFileModel& model) const;
    bool writeFile(const TRegFileModel& model);

    QString m_fileName;
    bool m_loaded = false;
    TRegFileModel m_model;
    std::vector<TPendingWrite> m_pending;
    QString m_lastError;
};
