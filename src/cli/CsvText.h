#pragma once
// CSV fields as spreadsheets read them back.

#include <QString>

// The text as one field: quoted, with its quotes doubled, when it holds a comma, a quote or
// a line break; else as it is.
QString CsvField(const QString& text);
