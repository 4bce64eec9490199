#pragma once
// The channel grid as a screen reader sees it: one child per cell shown, in row order, named
// by its channel, the map's name, its value and whether it is driven ("DMX 5 — Wiatr: 128,
// aktywny"). The cells are painted, not widgets, so these children are made here.

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for every object's interface; it answers for channel grids only.
QAccessibleInterface* ChannelGridAccessibleFactory(const QString& className, QObject* object);
// Installs the factory once per process.
void InstallChannelGridAccessible();
