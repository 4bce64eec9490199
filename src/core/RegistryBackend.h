#pragma once
// Persistent key-value storage behind the settings store and the recent-files list, with
// the registry's shape: keys are backslash paths ("Software\Brevon\Kinetra\ArtNet"), names
// and keys compare without regard to ASCII case, values are DWORDs or texts.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class IRegistryBackend
{
public:
    virtual ~IRegistryBackend() = default;

    // nullopt when the key or the value is missing, or the value is of the other kind.
    virtual std::optional<uint32_t> ReadDword(const QString& key, const QString& name) = 0;
    virtual std::optional<QString> ReadString(const QString& key, const QString& name) = 0;

    // Writing: OpenKey (creating it when missing), the values, then Commit, which makes
    // everything written since the last Commit persistent. Each returns false on failure.
    virtual bool OpenKey(const QString& key) = 0;
    virtual bool WriteDword(const QString& key, const QString& name, uint32_t value) = 0;
    virtual bool WriteString(const QString& key, const QString& name, const QString& value) = 0;
    virtual bool Commit() = 0;
    // Why the last failed write or Commit failed, in the operator's words (Polish, as every
    // file error the operator reads); empty when unknown.
    virtual QString LastError() const { return {}; }
};

// The backend of this platform: one registry-export text file at
// $XDG_CONFIG_HOME/Brevon/Kinetra.reg (default ~/.config).
std::shared_ptr<IRegistryBackend> CreateDefaultRegistryBackend();
