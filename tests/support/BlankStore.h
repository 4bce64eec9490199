#pragma once
// A settings store over a backend that holds nothing and accepts every write: a test reads
// back what it wrote in the same run, and nothing reaches a file.

#include "core/MemRegistry.h"
#include "core/RegistryBackend.h"

#include <memory>

class TBlankBackend : public IRegistryBackend
{
public:
    std::optional<uint32_t> ReadDword(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> ReadString(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    bool OpenKey(const QString&) override { return true; }
    bool WriteDword(const QString&, const QString&, uint32_t) override { return true; }
    bool WriteString(const QString&, const QString&, const QString&) override { return true; }
    bool Commit() override { return true; }
};

inline std::unique_ptr<TMemRegistry> MakeBlankStore()
{
    return std::make_unique<TMemRegistry>(QStringLiteral("Software\\Brevon\\Kinetra"),
                                          std::make_shared<TBlankBackend>());
}
