#pragma once
// Film times on the command line: typed as whole milliseconds ("83500") or as
// [hh:]mm:ss[.mmm] ("1:23.5"), and shown in the second form.

#include <QString>
#include <cstdint>
#include <optional>

// A non-negative time in milliseconds, or nothing when the text is neither form. Minutes and
// seconds after the first field stay below 60; up to three digits of a second follow the dot.
std::optional<int64_t> ParseMilliseconds(const QString& text);

// "mm:ss.mmm", with "h:" in front from one hour on; a negative time gets a "-".
QString FormatMilliseconds(int64_t ms);

// "mm:ss" (or "h:mm:ss"), whole seconds cut down, for status lines.
QString FormatSeconds(int64_t ms);
