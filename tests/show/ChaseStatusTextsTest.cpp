// What the player window says of a chasing show.
#include "show/ChaseStatusTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ChaseStatusTexts, EachStateSourceAndOffset)
{
    // Hours, minutes, seconds, frames: each row that carries this value expects it as
    // "10:00:01:05", every field padded to two digits.
    const TTimecode code{10, 0, 1, 5, TTimecodeType::Ebu};
    // Each row pairs a status with the exact texts expected. A path after "ltc-file:" is cut to
    // its file name, a name after "ltc:" is kept whole, and a bare "ltc" gets its own wording. A
    // missing timecode becomes dashes and a missing offset "-", while an offset of 0 is still
    // shown, as "0 ms" without a sign.
    const struct
    {
        TShowChaseStatus status;
        TChaseStatusTexts texts;
    } cases[] = {
        {{"artnet", std::nullopt, TChaseState::Waiting, std::nullopt},
         {"Art-Net", "--:--:--:--", "Czeka na timecode", "-"}},
        {{"ltc-file:/kino/dźwięk/ltc.wav", code, TChaseState::Locked, 20},
         {"LTC: ltc.wav", "10:00:01:05", "Zsynchronizowany", "+20 ms"}},
        {{"artnet", code, TChaseState::Freewheel, -40},
         {"Art-Net", "10:00:01:05", "Brak timecode: film gra dalej", "-40 ms"}},
        {{"artnet", code, TChaseState::Locked, 0},
         {"Art-Net", "10:00:01:05", "Zsynchronizowany", "0 ms"}},
        {{"artnet", code, TChaseState::Paused, std::nullopt},
         {"Art-Net", "10:00:01:05", "Timecode zatrzymany: pauza", "-"}},
        {{"artnet", code, TChaseState::OutOfSpan, std::nullopt},
         {"Art-Net", "10:00:01:05", "Timecode poza filmem", "-"}},
        {{"ltc:kino_ltc.monitor", code, TChaseState::Locked, 0},
         {"LTC: kino_ltc.monitor", "10:00:01:05", "Zsynchronizowany", "0 ms"}},
        {{"ltc", std::nullopt, TChaseState::Waiting, std::nullopt},
         {"LTC: domyślne źródło dźwięku", "--:--:--:--", "Czeka na timecode", "-"}},
    };
    for (const auto& c : cases) {
        const TChaseStatusTexts texts = ChaseStatusTexts(c.status);
        // The whole struct is compared at once, so the message prints the three texts to tell
        // which row failed.
        EXPECT_EQ(texts, c.texts) << texts.Source.toStdString() << " | "
                                  << texts.State.toStdString() << " | "
                                  << texts.Offset.toStdString();
    }
}

} // namespace
