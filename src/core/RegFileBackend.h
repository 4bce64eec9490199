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
// names keep the case they were first seen in. The file is read on first use. A damaged
// file is read as far as it can be: each line that does not parse is skipped (and reported),
// the rest is kept, and a copy of the file as it was is kept beside it as <name>.bad before
// anything is written over it; when that copy cannot be made, the file is never written.
// Commit merges the writes since the last commit into the file as it is then (another run may
// have saved meanwhile) and replaces it atomically, readable by the owner only. Saves take
// turns through <name>.lock, a lock the system drops when its holder ends, so a lock file
// left by a crashed run never blocks a save.

#include "core/RegFileModel.h"
#include "core/RegistryBackend.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

// What the first read of a damaged file found.
struct TRegFileDamage
{
    std::vector<TRegSkippedLine> skipped;
    QString copyName; // the copy of the damaged file; empty when it could not be made
};

class TRegFileBackend : public IRegistryBackend
{
    Q_DECLARE_TR_FUNCTIONS(TRegFileBackend)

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
    // The damage the first read found (reads the file when that has not happened yet).
    std::optional<TRegFileDamage> Damage();

private:
    struct TPendingWrite
    {
        QString key;
        std::optional<TRegValue> value; // none: just open the key
    };

    void ensureLoaded();
    template <class T> std::optional<T> read(const QString& key, const QString& name);
    // The file's content now, as far as it can be read; false when it cannot be opened, or is
    // damaged and no copy of it could be kept.
    bool readFile(TRegFileModel& model, std::optional<TRegFileDamage>* damage = nullptr) const;
    bool writeFile(const TRegFileModel& model);

    QString m_fileName;
    bool m_loaded = false;
    TRegFileModel m_model;
    std::optional<TRegFileDamage> m_damage;
    std::vector<TPendingWrite> m_pending;
    QString m_lastError;
};
