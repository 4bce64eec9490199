// "Opcje" end to end: the main window runs with Art-Net output on to 127.0.0.2 on a port of
// the test's; the settings window, reached through the menu's action, changes the universe,
// the interval and the destination, and the frames on the new universe arrive at the new
// destination at once, at the new pace. The values are still there after a restart.
#include "LoopbackWindowSetup.h"
#include "MemoryBackend.h"
#include "ScriptedPresenter.h"
#include "e2e/ArtDmxCapture.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/QtTestApp.h"
#include "support/WaitFor.h"

#include "app/AppMenuModel.h"
#include "app/MainWnd.h"
#include "core/MemRegistry.h"
#include "screen/SettingsForm.h"
#include "screen/gui/SettingsWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kOldInterval = 1000;
constexpr int kNewInterval = 20;

// Receives until count frames of the universe have come (or 5 s have passed).
std::vector<TCapturedFrame> framesOf(TArtDmxCapture& capture, int universe, size_t count)
{
    std::vector<TCapturedFrame> found;
    const double start = SteadyMs();
    while (found.size() < count && SteadyMs() - start < 5000) {
        capture.Poll();
        for (const TCapturedFrame& frame : capture.Frames) {
            if (frame.universe == universe)
                found.push_back(frame);
        }
        capture.Frames.clear();
    }
    return found;
}

TEST(OptionsEndToEndTest, NewArtNetValuesReachTheWireAtOnceAndSurviveARestart)
{
    const uint16_t port = FreeUdpPort();
    TArtDmxCapture before("127.0.0.2", port);
    TArtDmxCapture after("127.0.0.3", port);
    ASSERT_TRUE(before.Bound() && after.Bound());
    QTemporaryDir program;
    WriteFile(program.filePath("effects.xml"), "<?xml version=\"1.0\"?><Effects/>");
    WriteFile(program.filePath("layout.xml"), "<?xml version=\"1.0\"?><Screen><A/></Screen>");

    auto backend = std::make_shared<TMemoryBackend>();
    auto store =
        std::make_unique<TMemRegistry>(QStringLiteral("Software\\Brevon\\Kinetra"), backend);
    store->WriteBool("Enabled", true, "ArtNet");
    store->WriteInteger("Universe", 1, "ArtNet");
    store->WriteInteger("Frequency", kOldInterval, "ArtNet");
    store->WriteString("Mask", "127.0.0.2", "ArtNet");
    TScriptedPresenter presenter;

    TMainWindowSetup setup =
        LoopbackWindowSetup(program.path(), program.path(), {.port = port, .keepEnabled = true});
    setup.editEffect = [](TTimeLineSection&) { return false; };
    auto window = std::make_unique<TwndMain>(*store, std::move(setup));
    window->SetPasswordPrompt(&presenter);
    ASSERT_FALSE(framesOf(before, 1, 1).empty()) << "output runs on universe 1 first";

    QAction* options = window->Action(miOpcje);
    ASSERT_TRUE(options->isEnabled());
    bool changed = false;
    WhenModalShown([&](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), QStringLiteral("wndSettings"));
        modal->findChild<QComboBox*>("cbArtNetUniverse")->setCurrentIndex(5);
        modal->findChild<QSpinBox*>("seFrequency")->setValue(kNewInterval);
        modal->findChild<QLineEdit*>("edArtnetMask")->setText("127.0.0.3");
        modal->findChild<QAbstractButton*>("cbHideCloseButton")->setChecked(true);
        QTest::mouseClick(modal->findChild<QAbstractButton*>("btOk"), Qt::LeftButton);
        changed = true;
    });
    options->trigger();
    ASSERT_TRUE(changed);
    EXPECT_TRUE(window->findChild<QLabel*>("Image1")->isHidden());

    // A changed frame goes out in four consecutive cycles. At the old pace they would span
    // three seconds; at the new one they come within a fraction of one old interval (how
    // close together depends on the machine's load, so only the old pace is ruled out).
    const std::vector<TCapturedFrame> frames = framesOf(after, 5, 4);
    ASSERT_EQ(frames.size(), 4u) << "frames on universe 5 at 127.0.0.3";
    EXPECT_LT(frames.back().ms - frames.front().ms, kOldInterval) << "still the old interval";

    window->ShowControlButtons(true); // the window closes only with its buttons shown
    presenter.yesNoAnswer = true;
    window->close();
    window.reset();
    store.reset(); // saves, as at the end of a run
    TMemRegistry restarted(QStringLiteral("Software\\Brevon\\Kinetra"), backend);
    const TSettingsForm shown = TSettingsEdit(restarted).Shown();
    EXPECT_TRUE(shown.ArtNetEnabled);
    EXPECT_EQ(shown.Universe, 5);
    EXPECT_EQ(shown.Frequency, kNewInterval);
    EXPECT_EQ(shown.Mask, QStringLiteral("127.0.0.3"));
    EXPECT_TRUE(shown.HideCloseButton);
}

} // namespace
