#pragma once
// Name comparison of the settings: only the ASCII letters A-Z and a-z match regardless of
// case; every other character, Polish letters included, must match exactly.

#include <QString>

bool SameTextAscii(const QString& a, const QString& b);

// The text with ASCII a-z turned into A-Z and everything else kept.
QString UpperAscii(const QString& text);
