// The channel map as the page "Kanały" edits it: typed rows checked with a Polish notice for
// the first wrong one, the file written only when the rows make another map, never over a
// file that failed to load.
#include "RecordingPresenter.h"
#include "support/FileWriting.h"

#include "screen/ChannelMapEdit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TChannelRow row(const char* channel, const char* rest = "0", const char* max = "255",
                const char* lead = "0", TPauseRule onPause = TPauseRule::Hold)
{
    return {channel, "", rest, max, lead, onPause};
}

TEST(ChannelMapOfRows, TakesTypedRowsOrNamesTheFirstWrongOne)
{
    struct TCase
    {
        const char* name;
        std::vector<TChannelRow> rows;
        const char* problem; // empty: taken
    };
    const TCase cases[] = {
        {"limits of every range",
         {row("512", "255", "0", "2000"), row(" 1 ", "0", "255", "0")},
         ""},
        {"no channel", {row("5"), row("")}, "Wiersz 2: numer kanału musi być liczbą od 1 do 512."},
        {"channel 0", {row("0")}, "Wiersz 1: numer kanału musi być liczbą od 1 do 512."},
        {"channel 513", {row("513")}, "Wiersz 1: numer kanału musi być liczbą od 1 do 512."},
        {"twice", {row("7"), row("8"), row("07")}, "Kanał 7 występuje więcej niż raz."},
        {"rest", {row("5", "256")}, "Kanał 5: wartość spoczynkowa musi być liczbą od 0 do 255."},
        {"max",
         {row("5", "0", "dużo")},
         "Kanał 5: wartość maksymalna musi być liczbą od 0 do 255."},
        {"lead",
         {row("5", "0", "255", "-1")},
         "Kanał 5: wyprzedzenie musi być liczbą od 0 do 2000 ms."},
        {"lead with a unit",
         {row("5", "0", "255", "300ms")},
         "Kanał 5: wyprzedzenie musi być liczbą od 0 do 2000 ms."},
    };
    for (const TCase& c : cases) {
        QString problem;
        const std::optional<TChannelMap> map = ChannelMapOfRows(c.rows, problem);
        EXPECT_EQ(map.has_value(), !*c.problem) << c.name;
        EXPECT_EQ(problem, QString::fromUtf8(c.problem)) << c.name;
    }
    QString problem;
    const std::optional<TChannelMap> map = ChannelMapOfRows(
        {{"9", " Wiatr ", "10", "200", "300", TPauseRule::Rest}, row("2")}, problem);
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, (TChannelMap{{2, "", 0, 255, 0, TPauseRule::Hold},
                                 {9, "Wiatr", 10, 200, 300, TPauseRule::Rest}}))
        << "in channel order, the name trimmed";
}

TEST(NewChannelRow, TakesTheLowestFreeChannel)
{
    EXPECT_EQ(NewChannelRow({}), row("1"));
    EXPECT_EQ(NewChannelRow({row("1"), row("2"), row("4"), row("x")}).Channel, "3");
}

class ChannelMapEditTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString m_file = m_dir.filePath(QStringLiteral("channels.xml"));
    TRecordingPresenter m_presenter;
};

TEST_F(ChannelMapEditTest, WritesOnlyWhatChanged)
{
    TFileError error;
    ASSERT_TRUE(WriteChannelMap(m_file, {{5, "Wiatr", 0, 200, 300, TPauseRule::Rest}}, error));
    const QByteArray original = ReadFile(m_file);
    TChannelMapEdit edit(m_file);
    std::vector<TChannelRow> rows = edit.Rows();
    ASSERT_EQ(rows,
              (std::vector<TChannelRow>{{"5", "Wiatr", "0", "200", "300", TPauseRule::Rest}}));

    rows[0].LeadTime = " 300 "; // the same map typed differently
    EXPECT_TRUE(edit.Check(rows));
    EXPECT_TRUE(edit.Save(rows));
    EXPECT_EQ(ReadFile(m_file), original);

    rows.push_back(row("6", "128"));
    EXPECT_TRUE(edit.Save(rows));
    TChannelMap map;
    TChannelMapReport report;
    ASSERT_TRUE(ReadChannelMap(m_file, map, report));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1].RestValue, 128);

    rows[1].MaxValue = "300";
    EXPECT_FALSE(edit.Check(rows));
    EXPECT_EQ(m_presenter.calls, QStringList{"notice|Nieprawidłowa mapa kanałów|Kanał 6: wartość "
                                             "maksymalna musi być liczbą od 0 do 255."});
}

TEST_F(ChannelMapEditTest, AMapThatFailedToLoadIsNeverWrittenOver)
{
    WriteFile(m_file, "<Channels><Channel><DmxChannel>5");
    TChannelMapEdit edit(m_file);
    EXPECT_TRUE(edit.ReadOnly());
    EXPECT_TRUE(edit.Rows().empty());
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("error|Błąd wczytywania mapy kanałów|"));
    EXPECT_TRUE(edit.Check({row("1", "1")}));
    EXPECT_TRUE(edit.Save({row("1", "1")}));
    EXPECT_EQ(ReadFile(m_file), QByteArray("<Channels><Channel><DmxChannel>5"));
}

TEST_F(ChannelMapEditTest, AFailedWriteIsShown)
{
    TChannelMapEdit edit(m_dir.filePath("brak/channels.xml"));
    EXPECT_FALSE(edit.ReadOnly()) << "no file: an empty map";
    EXPECT_FALSE(edit.Save({row("1")}));
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("error|Błąd zapisu mapy kanałów|"));
}

} // namespace
