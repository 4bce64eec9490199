/*
 * Recognises the emergency stop's key, reads its Art-Net trigger from the settings and words its
 * causes for the log. The functions keep no state.
 */
#include "show/EmergencyStop.h"

#include "core/MemRegistry.h"

bool IsEmergencyStopKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Masking out the keypad flag lets F12 pass with it, while Ctrl+F12 leaves a bit set and is
    // refused.
    return key == Qt::Key_F12 && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

TEmergencyTrigger ReadEmergencyTrigger(TMemRegistry& store)
{
    const QString section = QStringLiteral("ArtNet");
    return {store.ReadInteger(QStringLiteral("EmergencyUniverse"), 0, section),
            store.ReadInteger(QStringLiteral("EmergencyChannel"), 0, section)};
}

QString EmergencyKeyCause()
{
    return QStringLiteral("klawisz F12");
}

QString EmergencyButtonCause()
{
    return QStringLiteral("przycisk STOP");
}

QString EmergencyTriggerCause(int universe, int channel)
{
    return QStringLiteral("wyzwalacz Art-Net %1 / %2").arg(universe).arg(channel);
}

QString EmergencyRemoteCause(const QString& interfaceName, const QString& address)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside interfaceName is not
    // replaced.
    return QStringLiteral("zdalne sterowanie %1 %2").arg(interfaceName, address);
}

QString EmergencyStopLogLine(const QString& cause)
{
    return QStringLiteral("Zatrzymanie awaryjne: ") + cause;
}
