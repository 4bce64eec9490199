#pragma once
// Telling the operator, once at start-up, that the settings file was damaged: each skipped
// line goes to the application log, and a notice "Plik ustawień był uszkodzony" gives the
// number of lines skipped and the name of the copy kept.

#include "core/RegistryBackend.h"

#include <QString>

struct TRegFileDamage;

// The notice's text for the damage found; the copy's name is shown as typed.
QString SettingsDamageText(const TRegFileDamage& damage);

// Logs and shows what the first read of the backend's file found; nothing for a sound file
// or another kind of backend.
void ReportSettingsDamage(IRegistryBackend& backend);
