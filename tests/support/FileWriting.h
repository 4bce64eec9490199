#pragma once
// Files the tests write and read back whole.

#include <QByteArray>
#include <QString>

// Writes content as the whole file, creating its folders; the test fails when it cannot.
void WriteFile(const QString& path, const QByteArray& content = "x");
// The whole file, empty when it cannot be read.
QByteArray ReadFile(const QString& path);
