#pragma once
// Text that came from the network, made safe to print: a node's name could otherwise carry
// terminal commands (set the window title, clear the screen).

#include <QString>

// Every control character (C0, DEL and C1) as \xNN, and the backslash as \\, so the escaped
// text reads back unambiguously; everything else as it is.
QString EscapedPeerText(const QString& text);
