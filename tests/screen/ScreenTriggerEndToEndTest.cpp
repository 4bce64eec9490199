// The program's main window on a real X server, its engine on a loopback port of its own, and
// a sender raising channels in real ArtDmx datagrams: a layout button bound to (0, 5) opens
// its scenario and starts the film at once; a second rise during the show is only logged; the
// same channel on another universe presses nothing. The emergency stop by its channel, by F12
// and by "STOP" ends the show at once, each with its journal line.
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "artnet/UdpEndpoint.h"
#include "core/MemRegistry.h"
#include "core/RegFileBackend.h"
#include "screen/gui/WorkScreen.h"
#include "show/ShowJournal.h"
#include "show/gui/ChannelGrid.h"
#include "show/gui/ChannelViewWnd.h"
#include "show/gui/PlayerWnd.h"
#include "support/AccessibleTree.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/WaitFor.h"
#include "ui/LoopbackWindowSetup.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ScreenTriggerEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        const QString scenario = m_program.filePath("Demo/Rejs.scr");
        WriteFile(scenario, QStringLiteral("<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title>"
                                           "<LeftFileName>%1</LeftFileName></Scenario>")
                                .arg(QStringLiteral(KINETRA_TEST_FILM))
                                .toUtf8());
        WriteFile(m_program.filePath("layout.xml"),
                  QStringLiteral("<?xml version=\"1.0\"?><Screen><TAdvGlowButton>"
                                 "<Caption>Rejs</Caption><Left>40</Left><Top>40</Top>"
                                 "<Width>200</Width><Height>60</Height><Action>0</Action>"
                                 "<FileName>%1</FileName><ArtnetUniverse>0</ArtnetUniverse>"
                                 "<ArtnetChannel>5</ArtnetChannel></TAdvGlowButton></Screen>")
                      .arg(scenario)
                      .toUtf8());
        WriteFile(m_program.filePath("effects.xml"), "<Effects/>");
        m_store = std::make_unique<TMemRegistry>(
            QStringLiteral("Software\\Brevon\\Kinetra"),
            std::make_shared<TRegFileBackend>(m_data.filePath("Kinetra.reg")));
        m_store->WriteInteger("LeftScreenMonitor", 0, "");
        m_store->WriteInteger("RightScreenMonitor", 1, "");
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previousDataHome); }

    std::unique_ptr<TwndMain> createWindow()
    {
        return std::make_unique<TwndMain>(
            *m_store, LoopbackWindowSetup(m_data.path(), m_program.path(), {.port = m_port}));
    }
    QString logFile() const { return m_data.filePath("kinetra_log.txt"); }
    int logged(const QString& line) const
    {
        return int(QString::fromUtf8(ReadFile(logFile())).count("   " + line));
    }

    // Sends the channel's value until the main window has logged the trigger count
    // (a held value adds no triggers; at most 50 datagrams, 5 s).
    bool raise(uint16_t universe, int channel, int loggedCount)
    {
        return raiseUntil(universe, channel,
                          QStringLiteral("OnArtNetCommand %1 / %2").arg(universe).arg(channel),
                          loggedCount);
    }
    bool raiseUntil(uint16_t universe, int channel, const QString& line, int loggedCount)
    {
        TDmxFrame channels{};
        channels[size_t(channel - 1)] = 200;
        for (int i = 0; i < 50 && logged(line) < loggedCount; ++i) {
            m_sender.SendTo(BuildArtDmxFrame(universe, channels), "127.0.0.1", m_port);
            WaitFor([&] { return logged(line) >= loggedCount; }, 100);
        }
        return logged(line) == loggedCount;
    }
    void lower(uint16_t universe)
    {
        m_sender.SendTo(BuildArtDmxFrame(universe, TDmxFrame{}), "127.0.0.1", m_port);
        RunEventsFor(100);
    }

    QByteArray m_previousDataHome;
    QTemporaryDir m_program;
    QTemporaryDir m_data;
    std::unique_ptr<TMemRegistry> m_store;
    uint16_t m_port = FreeUdpPort();
    TUdpEndpoint m_sender{0, QStringLiteral("127.0.0.2")};
};

TEST_F(ScreenTriggerEndToEnd, ARisingChannelStartsTheShowOfTheBoundButton)
{
    auto window = createWindow();
    window->show();
    ASSERT_TRUE(WaitFor([&] { return !window->findChild<QTimer*>("tmrStart")->isActive(); }, 5000));
    ASSERT_EQ(window->Screen().Screen().Count(), 1);
    TwndPlayer& player = window->Projection()->PlayerWindow();

    // Channel 5 of universe 1 is bound to nothing.
    ASSERT_TRUE(raise(1, 5, 1));
    RunEventsFor(300);
    EXPECT_FALSE(player.isVisible());
    EXPECT_FALSE(window->ArtNet()->IsPlaying());

    // Universe 0: the show opens and the film runs without anyone pressing Start.
    ASSERT_TRUE(raise(0, 5, 1));
    ASSERT_TRUE(WaitFor([&] { return player.isVisible(); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return window->ArtNet()->IsPlaying(); }, 5000))
        << "armed once the film has opened";
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return window->ArtNet()->GetFilmTime() >= 500; }, 8000))
        << "the film time follows the frames";
    const int64_t before = window->ArtNet()->GetFilmTime();

    // A second rise while the show runs is logged and changes nothing.
    lower(0);
    ASSERT_TRUE(raise(0, 5, 2));
    RunEventsFor(300);
    EXPECT_GE(window->ArtNet()->GetFilmTime(), before) << "the film was not opened again";
    EXPECT_TRUE(player.isVisible());

    // "Kanały" shows what the engine sends, refreshed while it is open.
    ASSERT_TRUE(
        DoAccessibleAction(player.ChannelsButton(), QAccessibleActionInterface::toggleAction()));
    TwndChannels* channels = player.ChannelView();
    ASSERT_TRUE(channels->isVisible());
    const auto shows = [&](const TDmxFrameView& frame) {
        for (int i = 0; i < kDmxChannelCount; ++i)
            if (channels->Model().Cell(i).Value != frame.Channels[size_t(i)])
                return false;
        return true;
    };
    EXPECT_TRUE(WaitFor([&] { return shows(window->ArtNet()->LastFrame()); }, 5000));
    EXPECT_FALSE(channels->Grid()->accessibleDescription().isEmpty());
    ASSERT_TRUE(
        DoAccessibleAction(player.ChannelsButton(), QAccessibleActionInterface::toggleAction()));
    EXPECT_FALSE(channels->isVisible());

    window->Projection()->StopProjection();
    EXPECT_FALSE(window->ArtNet()->IsPlaying());
}

// Each emergency stop ends the running show at once, without a question, and says so in the
// log and the journal; after the trigger's, triggers open nothing until the operator starts a
// show; F12 outside a show is an ordinary key.
TEST_F(ScreenTriggerEndToEnd, TheEmergencyStopByItsChannelByF12AndBySTOP)
{
    m_store->WriteInteger("EmergencyUniverse", 0, "ArtNet");
    m_store->WriteInteger("EmergencyChannel", 9, "ArtNet");
    auto window = createWindow();
    window->show();
    ASSERT_TRUE(WaitFor([&] { return !window->findChild<QTimer*>("tmrStart")->isActive(); }, 5000));
    TwndPlayer& player = window->Projection()->PlayerWindow();
    const TScreenElement button = window->Screen().Screen().Elements().at(0);
    const auto runs = [&] {
        return WaitFor([&] { return player.isVisible() && window->ArtNet()->IsPlaying(); }, 8000);
    };
    const auto stopped = [&](const QString& cause) {
        return WaitFor([&] { return logged("Zatrzymanie awaryjne: " + cause) == 1; }, 2000) &&
               !player.isVisible() && !window->ArtNet()->IsPlaying() && window->isEnabled();
    };

    QTest::keyClick(window.get(), Qt::Key_F12); // nothing runs: no stop
    EXPECT_EQ(logged("Zatrzymanie awaryjne: klawisz F12"), 0);

    ASSERT_TRUE(raise(0, 5, 1));
    ASSERT_TRUE(runs());
    ASSERT_TRUE(raiseUntil(0, 9, "Zatrzymanie awaryjne: wyzwalacz Art-Net 0 / 9", 1));
    EXPECT_TRUE(stopped("wyzwalacz Art-Net 0 / 9"));

    lower(0);
    ASSERT_TRUE(raise(0, 5, 2));
    RunEventsFor(500);
    EXPECT_FALSE(player.isVisible()) << "a trigger right after an emergency stop opened a show";

    window->Screen().ElementClick(button); // the operator's own start
    ASSERT_TRUE(WaitFor([&] { return player.isVisible(); }, 5000));
    player.PlayButton()->click();
    ASSERT_TRUE(runs());
    QTest::keyClick(&player, Qt::Key_F12);
    EXPECT_TRUE(stopped("klawisz F12"));

    window->Screen().ElementClick(button);
    ASSERT_TRUE(WaitFor([&] { return player.isVisible(); }, 5000));
    ASSERT_TRUE(runs());
    QPushButton* stop = player.EmergencyStopButton();
    EXPECT_EQ(stop->accessibleName(), QStringLiteral("STOP"));
    stop->click();
    EXPECT_TRUE(stopped("przycisk STOP"));

    const TShowJournalRead journal = ReadShowJournal(DefaultShowJournalFile());
    ASSERT_EQ(journal.Records.size(), 3u) << journal.Skipped.join('\n').toStdString();
    const char* causes[] = {"wyzwalacz Art-Net 0 / 9", "klawisz F12", "przycisk STOP"};
    for (size_t i = 0; i < 3; ++i) {
        const TShowRecord& r = journal.Records[i];
        EXPECT_EQ(r.Ending, TShowEnding::EmergencyStop);
        EXPECT_EQ(r.Reason, QString::fromUtf8(causes[i]));
        EXPECT_EQ(r.Title, QStringLiteral("Rejs"));
        EXPECT_EQ(r.StartedBy, i == 0 ? TShowStart::Trigger : TShowStart::Button);
        EXPECT_EQ(r.TriggerChannel, i == 0 ? 5 : -1);
    }

    // The editor's preview drives the engine as a show does: F12 sends it to rest too.
    window->ArtNet()->SetPlaying(true);
    QTest::keyClick(window.get(), Qt::Key_F12);
    EXPECT_EQ(logged("Zatrzymanie awaryjne: klawisz F12"), 2);
    EXPECT_FALSE(window->ArtNet()->IsPlaying());
}

} // namespace
