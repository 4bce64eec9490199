#pragma once
// The lock in front of the application menu and the action shortcuts: with a settings
// password set, the operator must type it first.

#include <QString>
#include <optional>

class IPasswordPrompt
{
public:
    virtual ~IPasswordPrompt() = default;
    // The typed text, or nullopt when the prompt was closed any other way than with OK.
    virtual std::optional<QString> AskPassword() = 0;
};

// True when the way is open: no password stored, or the typed one matches (ASCII letters
// without regard to case). A wrong password shows the notice "Nieprawidłowe hasło"; a
// cancelled prompt shows nothing.
bool PassSettingsLock(const QString& storedPassword, IPasswordPrompt& prompt);
