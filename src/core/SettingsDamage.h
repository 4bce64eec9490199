#pragma once
// Telling the operator, once at start-up, that the settings file was damaged: each skipped
// line goes to the application log, and a notice "Plik ustawień był uszkodzony" gives the
// number of lines skipped and the name of the copy kept.

#include "core/RegistryBackend.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct TRegFileDamage;

// The notice's text for the damage found; the copy's name is shown as typed.
QString SettingsDamageText(const TRegFileDamage& damage);

inline const char* const kSettingsDamageTitle =
    QT_TRANSLATE_NOOP("SettingsDamage", "Plik ustawień był uszkodzony");

// Logs what the first read of the backend's file found and returns the notice's text for the
// operator; nothing for a sound file or another kind of backend.
std::optional<QString> LogSettingsDamage(IRegistryBackend& backend);
