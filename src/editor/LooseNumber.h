#pragma once
// The forgiving number reader of the section editor's time fields: "1,5", "1.5" and "1;5"
// all mean one and a half, stray characters are ignored, surplus decimals are cut.

#include <QString>
#include <cstdint>
#include <optional>

// The text's value times 10^decimals, exact (digits are joined, never converted through
// floating point, so "0,285" with 3 decimals is 285 and not 284). The text is trimmed; a
// leading "-" makes it negative; the first of ",", ".", ";" or the locale's decimal
// separator starts the decimals and later ones are dropped; other characters are ignored;
// digits past `decimals` are cut, not rounded. Nothing when no digit is left or the value
// does not fit 64 bits.
std::optional<int64_t> ReadLooseNumber(const QString& text, int decimals);

// Milliseconds as seconds with three decimals and a point: 1500 -> "1.500", -5 -> "-0.005".
// Formed from the integer, so what is shown is exactly what is stored.
QString FormatDecimalSeconds(int64_t ms);
