// The page "Timecode": what it shows for the stored values and what "OK" writes back.
#include "RecordingPresenter.h"
#include "ui/MemoryBackend.h"

#include "core/MemRegistry.h"
#include "screen/ChaseSettingsForm.h"

#include <gtest/gtest.h>

namespace {

const QString kChase = QStringLiteral("Chase");

class ChaseSettingsFormTest : public ::testing::Test
{
protected:
    TMemRegistry m_store{QStringLiteral("Software\\Brevon\\Kinetra"),
                         std::make_shared<TMemoryBackend>()};
    TRecordingPresenter m_presenter;
};

TEST_F(ChaseSettingsFormTest, StoredValuesAreShownWithinTheirRanges)
{
    EXPECT_EQ(ReadChaseSettingsForm(m_store), TChaseSettingsForm());
    const struct
    {
        const char* source;
        int freewheel, jump;
        TChaseSettingsForm shown;
    } cases[] = {
        {"ltc-file", 500, 2000, {2, "/ltc/kino.wav", 500, 2000, {}, false}},
        {" artnet ", 0, 40, {1, "/ltc/kino.wav", 0, 40, {}, false}},
        {"mtc", -5, 1, {0, "/ltc/kino.wav", 0, 40, {}, false}}, // unknown: its own clock
        {"", 99999, 99999, {0, "/ltc/kino.wav", 60000, 60000, {}, false}},
    };
    for (const auto& c : cases) {
        m_store.WriteString("Source", c.source, kChase);
        m_store.WriteString("LtcFile", "/ltc/kino.wav", kChase);
        m_store.WriteInteger("FreewheelTime", c.freewheel, kChase);
        m_store.WriteInteger("JumpThreshold", c.jump, kChase);
        EXPECT_EQ(ReadChaseSettingsForm(m_store), c.shown) << c.source;
    }
}

TEST_F(ChaseSettingsFormTest, OkWritesBackAndAnLtcSourceNeedsItsFile)
{
    const TChaseSettingsForm ltc{2, "  /ltc/kino.wav ", 1500, 800, {}, false};
    ASSERT_TRUE(CheckChaseSettingsForm(ltc));
    WriteChaseSettingsForm(m_store, ltc);
    EXPECT_EQ(m_store.ReadString("Source", {}, kChase), "ltc-file");
    EXPECT_EQ(m_store.ReadString("LtcFile", {}, kChase), "/ltc/kino.wav");
    EXPECT_EQ(m_store.ReadInteger("FreewheelTime", 0, kChase), 1500);
    EXPECT_EQ(m_store.ReadInteger("JumpThreshold", 0, kChase), 800);
    EXPECT_EQ(ReadChaseSettingsForm(m_store),
              (TChaseSettingsForm{2, "/ltc/kino.wav", 1500, 800, {}, false}));
    EXPECT_TRUE(m_presenter.calls.isEmpty());

    EXPECT_FALSE(CheckChaseSettingsForm({2, " ", 100, 100, {}, false}));
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("notice|Timecode|Podaj plik WAV"));
    EXPECT_TRUE(CheckChaseSettingsForm({1, "", 100, 100, {}, false})) << "Art-Net needs no file";

    // Without a source the file is kept for the next time.
    WriteChaseSettingsForm(m_store, {0, "/ltc/kino.wav", 2000, 1000, {}, false});
    EXPECT_EQ(m_store.ReadString("Source", "<none>", kChase), "");
    EXPECT_EQ(m_store.ReadString("LtcFile", {}, kChase), "/ltc/kino.wav");
}

TEST_F(ChaseSettingsFormTest, TheSoundServerSourceAndTimecodeOutGoBothWays)
{
    TChaseSettingsForm form{3, "", 2000, 1000, "  kino_ltc.monitor ", true};
    ASSERT_TRUE(CheckChaseSettingsForm(form)) << "the server's default source needs no name";
    WriteChaseSettingsForm(m_store, form);
    EXPECT_EQ(m_store.ReadString("Source", {}, kChase), "ltc");
    EXPECT_EQ(m_store.ReadString("LtcDevice", {}, kChase), "kino_ltc.monitor");
    EXPECT_TRUE(m_store.ReadBool("TimecodeOut", false, kChase));
    form.LtcDevice = "kino_ltc.monitor";
    EXPECT_EQ(ReadChaseSettingsForm(m_store), form);

    m_store.WriteBool("TimecodeOut", false, kChase);
    EXPECT_FALSE(ReadChaseSettingsForm(m_store).TimecodeOut);
}

} // namespace
