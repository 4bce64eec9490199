#pragma once
// Film times as an author types them: "hh:mm:ss.mmm", "mm:ss.mmm" or plain seconds ("75",
// "75.5", "75,5"); the decimals are milliseconds, cut after the third. Shown back as
// "hh:mm:ss.mmm" with the hours not wrapping, so the text always reads back to the same time.

#include <QString>
#include <cstdint>
#include <optional>

// Nothing for an empty, negative or malformed text, or minutes or seconds past 59 after a
// colon.
std::optional<int64_t> ReadTimeText(const QString& text);
QString FormatTimeText(int64_t ms);
