#pragma once
// The track as a screen reader or automation sees it: besides its header controls, one
// accessible child per section shown, named by its effect, channel, start and length, with
// the actions "Zaznacz", "Edytuj" and "Usuń" (what a click, a double click and the section
// menu's "Usuń" do). The sections are painted, not widgets, so these children are made here.

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for every object's interface; it answers for tracks only.
QAccessibleInterface* TrackAccessibleFactory(const QString& className, QObject* object);
// Installs the factory once per process.
void InstallTrackAccessible();
