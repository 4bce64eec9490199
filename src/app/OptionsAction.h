#pragma once
// The menu's "Opcje": the settings window over the main window. After its "OK" the running
// program takes the new values at once: the Art-Net engine its output switch, universe,
// interval and destination and the channel map, the main window its control buttons per
// "HideCloseButton", the remote control its page "Zdalne sterowanie".

#include "screen/gui/SettingsWnd.h"

class TArtNetThread;
class TMemRegistry;
class TwndMain;

// The section editor dialog in its new mode (the duration shown), as the library edits.
TEffectEditor LibraryEffectEditor();

// Runs the window; true when it was confirmed and the values were applied.
bool RunOptions(TwndMain& window, TMemRegistry& store, const TEffectEditor& editEffect);

// Hands the "ArtNet" settings of the store to the running engine.
void ApplyArtNetSettings(TMemRegistry& store, TArtNetThread& engine);
