#include "core/SettingsDamage.h"

#include "core/FileLogMsg.h"
#include "core/Messages.h"
#include "core/RegFileBackend.h"

#include <QCoreApplication>

QString SettingsDamageText(const TRegFileDamage& damage)
{
    QString text = QCoreApplication::translate("SettingsDamage", "Pominięte wiersze: %1")
                       .arg(damage.skipped.size());
    if (damage.copyName.isEmpty())
        return text + QCoreApplication::translate(
                          "SettingsDamage",
                          "\nNie udało się zachować kopii pliku, więc ustawienia nie "
                          "zostaną zapisane.");
    return text + QCoreApplication::translate("SettingsDamage", "\nKopia pliku: ") +
           EscapedText(damage.copyName);
}

std::optional<QString> LogSettingsDamage(IRegistryBackend& backend)
{
    auto* file = dynamic_cast<TRegFileBackend*>(&backend);
    const std::optional<TRegFileDamage> damage = file ? file->Damage() : std::nullopt;
    if (!damage)
        return std::nullopt;
    for (const TRegSkippedLine& line : damage->skipped)
        AppLog(QStringLiteral("Settings file %1, line %2 skipped: %3")
                   .arg(file->FileName())
                   .arg(line.number)
                   .arg(line.text));
    AppLog(damage->copyName.isEmpty()
               ? QStringLiteral("Settings file %1: no copy could be kept, it will not be written")
                     .arg(file->FileName())
               : QStringLiteral("Settings file %1: damaged, copy kept as %2")
                     .arg(file->FileName(), damage->copyName));
    return SettingsDamageText(*damage);
}
