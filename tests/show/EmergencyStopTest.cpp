// The emergency stop's key and its Art-Net channel.
#include "show/EmergencyStop.h"

#include "core/MemRegistry.h"
#include "support/BlankStore.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(EmergencyStop, OnlyF12WithoutAModifierIsTheKey)
{
    struct TCase
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool stops;
    };
    // KeypadModifier is the one modifier flag that must not block the stop; Shift, Control and Alt
    // each do. Escape and Space are listed to pin that they stay ordinary keys.
    const TCase cases[] = {
        {Qt::Key_F12, Qt::NoModifier, true},     {Qt::Key_F12, Qt::KeypadModifier, true},
        {Qt::Key_F12, Qt::ShiftModifier, false}, {Qt::Key_F12, Qt::ControlModifier, false},
        {Qt::Key_F12, Qt::AltModifier, false},   {Qt::Key_F11, Qt::NoModifier, false},
        {Qt::Key_Escape, Qt::NoModifier, false}, {Qt::Key_Space, Qt::NoModifier, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsEmergencyStopKey(c.key, c.modifiers), c.stops)
            << c.key << " " << int(c.modifiers);
}

TEST(EmergencyStop, TheChannelIsOffUnlessSetAndMatchesOnlyItsPair)
{
    // Nothing has been written to this store yet, so the first read shows what the trigger is
    // without settings: it must not match even 0 / 0.
    TMemRegistry store(TMemRegistry::GetKeyPath(QString()), std::make_shared<TBlankBackend>());
    const TEmergencyTrigger off = ReadEmergencyTrigger(store);
    EXPECT_FALSE(off.Matches(0, 0));
    EXPECT_FALSE(off.Matches(0, 1));

    store.WriteInteger(QStringLiteral("EmergencyUniverse"), 2, QStringLiteral("ArtNet"));
    store.WriteInteger(QStringLiteral("EmergencyChannel"), 9, QStringLiteral("ArtNet"));
    // The trigger has to be read again after the writes; the test expects the pair 2 / 9 to match
    // only as a whole, so a wrong channel or a wrong universe fails.
    const TEmergencyTrigger on = ReadEmergencyTrigger(store);
    EXPECT_TRUE(on.Matches(2, 9));
    EXPECT_FALSE(on.Matches(2, 10));
    EXPECT_FALSE(on.Matches(0, 9));
    // A DMX universe has 512 channels, so 513 must not match even when both numbers are equal.
    EXPECT_FALSE((TEmergencyTrigger{0, 513}).Matches(0, 513));

    EXPECT_EQ(EmergencyStopLogLine(EmergencyTriggerCause(2, 9)),
              QStringLiteral("Zatrzymanie awaryjne: wyzwalacz Art-Net 2 / 9"));
}

} // namespace
