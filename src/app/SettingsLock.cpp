#include "app/SettingsLock.h"

#include "core/Messages.h"
#include "core/PasswordHash.h"

#include <QCoreApplication>

bool PassSettingsLock(const QString& storedPassword, IPasswordPrompt& prompt)
{
    if (storedPassword.isEmpty())
        return true;
    const std::optional<QString> typed = prompt.AskPassword();
    if (!typed)
        return false;
    if (CheckPassword(*typed, storedPassword))
        return true;
    ShowNotice(QCoreApplication::translate("SettingsLock", "Nieprawidłowe hasło"),
               QCoreApplication::translate("SettingsLock", "Wprowadzone hasło jest niepoprawne."));
    return false;
}
