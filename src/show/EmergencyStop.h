#pragma once
// The emergency stop's rules: what stops at once, without a question, whatever window the
// operator is in. The key is F12: no shortcut of the program uses it (Ctrl+O/N/E/X, Ctrl+Z,
// Ctrl+Shift+Z, Alt+F4, Space and Ctrl+Space in the editor, Escape in the dialogs), it needs
// no second key, and it sits alone at the keyboard's corner where a hand finds it blind.
// Escape, the obvious other, already closes every dialog. The optional Art-Net trigger is a
// universe and channel in the section "ArtNet" ("EmergencyUniverse", "EmergencyChannel";
// channel 0, the default, is off). Each cause is named in the log line "Zatrzymanie
// awaryjne: …" and in the show journal's reason.

#include <QString>
#include <Qt>

class TMemRegistry;

// F12 with no modifier but the keypad's.
bool IsEmergencyStopKey(int key, Qt::KeyboardModifiers modifiers);

struct TEmergencyTrigger
{
    int Universe = 0;
    int Channel = 0; // 1..512; anything else: off
    bool Matches(int universe, int channel) const
    {
        return Channel >= 1 && Channel <= 512 && universe == Universe && channel == Channel;
    }
};

TEmergencyTrigger ReadEmergencyTrigger(TMemRegistry& store);

QString EmergencyKeyCause();                              // "klawisz F12"
QString EmergencyButtonCause();                           // "przycisk STOP"
QString EmergencyTriggerCause(int universe, int channel); // "wyzwalacz Art-Net 0 / 7"
// "zdalne sterowanie OSC 10.0.0.5": the remote interface and the peer's address.
QString EmergencyRemoteCause(const QString& interfaceName, const QString& address);
// "Zatrzymanie awaryjne: " + the cause.
QString EmergencyStopLogLine(const QString& cause);
