#pragma once
// The program's settings key below the user's hive, as the tests' stores and backends name it.

#include <QString>

inline const QString kSettingsRoot = QStringLiteral("Software\\Brevon\\Kinetra");
