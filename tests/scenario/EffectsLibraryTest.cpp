#include "scenario/EffectsLibrary.h"
#include "SectionBuilder.h"
#include "TestEnvironment.h"
#include "scenario/ScenarioFile.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class EffectsLibraryTest : public testing::Test
{
protected:
    TRecordingPresenter m_presenter;
    QString m_folder = NewTestFolder();
};

TEST_F(EffectsLibraryTest, RoundTripKeepsOrderAndFields)
{
    TTimeLineSection rise = MakeSection(0, 2000, 2000, {{0, 0}, {2000, 255}}, smStretch, 12, 2);
    rise.EfectName = "Narastanie";
    rise.MinValue = 5;
    rise.MaxValue = 65535;
    TTimeLineSection pulse = MakeSection(-100, 400, 250, {{0, 9}}, smCopy, 1, 1);
    pulse.EfectName = "Puls";
    pulse.ImageFileName = "/obrazy/puls.png";
    const TSectionList effects{rise, pulse, TTimeLineSection()};
    const QString fileName = m_folder + "/effects.xml";
    ASSERT_TRUE(SaveEffects(fileName, effects));
    EXPECT_EQ(LoadEffects(fileName), effects); // no position filter: -100 stays
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(EffectsLibraryTest, ReadsEffectChildrenOfAnyCaseUnderAnyRoot)
{
    const QString fileName = m_folder + "/mixed.xml";
    WriteFile(fileName, "<?xml version=\"1.0\"?><Library>"
                        "<Effect><EfectName>a</EfectName></Effect>"
                        "<effect><EfectName>b</EfectName></effect>"
                        "<!-- komentarz --><Other><EfectName>x</EfectName></Other>"
                        "<EFFECT><EfectName>c</EfectName></EFFECT>"
                        "<Effects><Effect><EfectName>nested</EfectName></Effect></Effects>"
                        "</Library>");
    const TSectionList effects = LoadEffects(fileName);
    QStringList names;
    for (const TTimeLineSection& e : effects)
        names << e.EfectName;
    EXPECT_EQ(names.join(','), "a,b,c");
    EXPECT_EQ(effects[0].StartPosition, -1); // missing positions keep their read default
}

TEST_F(EffectsLibraryTest, EmptyListWritesAnEmptyLibrary)
{
    const QString fileName = m_folder + "/empty.xml";
    ASSERT_TRUE(SaveEffects(fileName, {}));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileName.toUtf8().constData()));
    EXPECT_TRUE(doc.child("Effects"));
    EXPECT_FALSE(doc.child("Effects").first_child());
    EXPECT_TRUE(LoadEffects(fileName).empty());
}

TEST_F(EffectsLibraryTest, FailuresShowTheirMessages)
{
    bool readFailed = true;
    EXPECT_TRUE(LoadEffects(m_folder + "/missing.xml", &readFailed).empty());
    EXPECT_FALSE(readFailed) << "a missing library is an empty one";
    EXPECT_TRUE(m_presenter.messages.empty());

    WriteFile(m_folder + "/broken.xml", "<Effects><Effect><EfectName>a</Effect>");
    EXPECT_TRUE(LoadEffects(m_folder + "/broken.xml", &readFailed).empty());
    EXPECT_TRUE(readFailed);
    readFailed = false;
    EXPECT_TRUE(LoadEffects(m_folder, &readFailed).empty()); // a folder
    EXPECT_TRUE(readFailed);
    EXPECT_FALSE(SaveEffects(m_folder + "/no/such/effects.xml", {TTimeLineSection()}));
    TTimeLineSection tooLong;
    tooLong.EndPosition = int64_t(1) << 33;
    EXPECT_FALSE(SaveEffects(m_folder + "/long.xml", {tooLong}));
    EXPECT_FALSE(QFile::exists(m_folder + "/long.xml"));

    ASSERT_EQ(m_presenter.messages.size(), 4u);
    EXPECT_EQ(m_presenter.messages[0].title, "Błąd wczytywania efektów");
    EXPECT_EQ(m_presenter.messages[1].title, "Błąd wczytywania efektów");
    EXPECT_EQ(m_presenter.messages[2].title, "Błąd zapisu efektów");
    EXPECT_EQ(m_presenter.messages[3].title, "Błąd zapisu efektów");
    for (const TRecordedMessage& m : m_presenter.messages)
        EXPECT_FALSE(m.text.isEmpty());
}

TEST_F(EffectsLibraryTest, DefaultLibraryLivesInTheDataFolder)
{
    TTimeLineSection effect;
    effect.EfectName = "Mgła";
    SaveEffects(TSectionList{effect});
    EXPECT_TRUE(QFile::exists(GetAppDataFolder(false) + "effects.xml"));
    EXPECT_EQ(LoadEffects(), TSectionList{effect});
}

TEST(EffectListInfo, ShowsChannelAndWidth)
{
    for (auto [channel, width, text] : {std::tuple{12, 2, "DMX kanał: 12 (2)"},
                                        {1, 1, "DMX kanał: 1 (1)"},
                                        {-3, 0, "DMX kanał: -3 (0)"}}) {
        TTimeLineSection effect;
        effect.DmxChannel = channel;
        effect.DmxChannelWidth = width;
        EXPECT_EQ(EffectListInfo(effect), QString::fromUtf8(text));
    }
}

} // namespace
