// The effects library as the settings window edits it: written only when the list changed,
// never over a file that failed to load; "Edytuj" keeps the span of an effect whose duration
// was not touched.
#include "RecordingPresenter.h"
#include "support/FileWriting.h"

#include "scenario/EffectsLibrary.h"
#include "screen/EffectsListEdit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TTimeLineSection effect(const QString& name, int channel)
{
    TTimeLineSection e = NewLibraryEffect();
    e.EfectName = name;
    e.DmxChannel = channel;
    e.PointList = {{0, 0}, {5000, 255}};
    return e;
}

class EffectsListEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SaveEffects(m_file, {effect("Wiatr", 3), effect("Woda", 12)}));
        m_original = ReadFile(m_file);
    }

    QTemporaryDir m_dir;
    QString m_file = m_dir.filePath(QStringLiteral("effects.xml"));
    QByteArray m_original;
    TRecordingPresenter m_presenter;
};

TEST_F(EffectsListEditTest, AListThatEndsAsItWasReadIsNotWritten)
{
    TEffectsListEdit list(m_file);
    ASSERT_EQ(list.Effects().size(), 2u);
    EXPECT_FALSE(list.ReadOnly());
    list.Add(effect("Zapach", 20));
    EXPECT_TRUE(list.Changed());
    list.Remove(2);
    EXPECT_FALSE(list.Changed());
    WriteFile(m_file, m_original + "\n"); // a later write would replace this exact content
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(ReadFile(m_file), m_original + "\n");
}

TEST_F(EffectsListEditTest, AChangedListIsWrittenInItsOrder)
{
    TEffectsListEdit list(m_file);
    list.Remove(0);
    list.Add(effect("Zapach", 20));
    ASSERT_TRUE(list.Save());
    EXPECT_FALSE(list.Changed());
    const TSectionList back = LoadEffects(m_file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].EfectName, QStringLiteral("Woda"));
    EXPECT_EQ(back[1], effect("Zapach", 20));
}

TEST_F(EffectsListEditTest, ALibraryThatFailedToLoadIsNeverWrittenOver)
{
    const QByteArray damaged = m_original.left(m_original.size() - 20);
    WriteFile(m_file, damaged);
    TEffectsListEdit list(m_file);
    EXPECT_TRUE(list.ReadOnly());
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("error|Błąd wczytywania efektów|"));
    const size_t read = list.Effects().size();
    list.Add(effect("Zapach", 20));
    list.Remove(0);
    EXPECT_EQ(list.Effects().size(), read);
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(ReadFile(m_file), damaged);
}

TEST_F(EffectsListEditTest, AMissingLibraryIsEmptyAndWrittenOnceSomethingIsAdded)
{
    QFile::remove(m_file);
    TEffectsListEdit list(m_file);
    EXPECT_TRUE(list.Effects().empty());
    EXPECT_FALSE(list.ReadOnly());
    EXPECT_TRUE(m_presenter.calls.isEmpty());
    EXPECT_TRUE(list.Save());
    EXPECT_FALSE(QFile::exists(m_file));
    list.Add(effect("Zapach", 20));
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(LoadEffects(m_file).size(), 1u);
}

TEST(LibraryEditTest, AnUntouchedDurationKeepsTheSpanAndTheLength)
{
    // An effect of three 10 s copy patterns: 30 s span, 10 s pattern.
    TTimeLineSection before = NewLibraryEffect();
    before.StretchMode = smCopy;
    before.EndPosition = 30000;
    // What the editor gives back in its new mode: End := Start + length.
    TTimeLineSection renamed = before;
    renamed.EfectName = QStringLiteral("Fala");
    renamed.EndPosition = 10000;
    TTimeLineSection result = LibraryEditResult(before, renamed);
    EXPECT_EQ(result.EfectName, QStringLiteral("Fala"));
    EXPECT_EQ(result.EndPosition, 30000);
    EXPECT_EQ(result.OriginalLength, 10000);

    TTimeLineSection longer = renamed;
    longer.OriginalLength = 15000;
    longer.EndPosition = 15000;
    result = LibraryEditResult(before, longer);
    EXPECT_EQ(result.EndPosition, 15000);
    EXPECT_EQ(result.OriginalLength, 15000);

    // Without a length of its own the editor starts from the span.
    before.OriginalLength = 0;
    TTimeLineSection untouched = before;
    untouched.OriginalLength = 30000;
    result = LibraryEditResult(before, untouched);
    EXPECT_EQ(result.EndPosition, 30000);
    EXPECT_EQ(result.OriginalLength, 0);
}

TEST(LibraryEditTest, NewEffectsAndTheDeleteQuestion)
{
    const TTimeLineSection e = NewLibraryEffect();
    EXPECT_EQ(e.StartPosition, 0);
    EXPECT_EQ(e.EndPosition, 10000);
    EXPECT_EQ(e.OriginalLength, 10000);
    EXPECT_EQ(e.StretchMode, smStretch);
    EXPECT_TRUE(e.EfectName.isEmpty());
    EXPECT_EQ(e.OutputType, 0);
    EXPECT_EQ(e.DmxChannel, 1);
    EXPECT_EQ(e.DmxChannelWidth, 1);
    EXPECT_EQ(e.MinValue, 0);
    EXPECT_EQ(e.MaxValue, 255);
    EXPECT_TRUE(e.PointList.empty());
    EXPECT_EQ(DeleteEffectQuestion(effect("Wiatr", 3)),
              QStringLiteral("Czy na pewno usunąć efekt: Wiatr?"));
}

} // namespace
