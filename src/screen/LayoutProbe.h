#pragma once
// Whether the screen layout file describes anything: its document element has at least one
// child element, whatever its name (the size values "ClientWidth" and "ClientHeight" count
// too). A missing or unreadable file describes nothing.

#include <QString>

bool LayoutHadElements(const QString& fileName);
