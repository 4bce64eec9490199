// The program's main window on a real X server, its engine on a loopback port of its own, and
// a sender raising channels in real ArtDmx datagrams: a layout button bound to (0, 5) opens
// its scenario and starts the film at once; a second rise during the show is only logged; the
// same channel on another universe presses nothing.
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "artnet/UdpEndpoint.h"
#include "core/MemRegistry.h"
#include "core/RegFileBackend.h"
#include "screen/gui/WorkScreen.h"
#include "show/gui/PlayerWnd.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/WaitFor.h"
#include "ui/LoopbackWindowSetup.h"

#include <QTemporaryDir>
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
        const QString line = QStringLiteral("OnArtNetCommand %1 / %2").arg(universe).arg(channel);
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

    window->Projection()->StopProjection();
    EXPECT_FALSE(window->ArtNet()->IsPlaying());
}

} // namespace
