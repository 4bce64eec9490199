// The screen editor in the program's main window on a real X server, driven by real pointer
// events (xdotool, XTest): "Edytor ekranu" opens it, the button sample is pressed, dragged in
// steps and released over the screen, its caption set in the property dialog, a second drag of the
// same sample works too (the first drag's swallowed release left nothing pressed), the new button
// is moved 37 px onto the grid, and "Zamknij" writes layout.xml with both buttons where they stand.
#include "app/AppMenuModel.h"
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "core/MemRegistry.h"
#include "core/RegFileBackend.h"
#include "screen/gui/SampleDrag.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/ScreenEditorPanel.h"
#include "screen/gui/WorkScreen.h"
#include "support/FileWriting.h"
#include "support/WaitFor.h"
#include "ui/LoopbackWindowSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ScreenDesignerEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        WriteFile(m_program.filePath("layout.xml"),
                  "<?xml version=\"1.0\"?><Screen><ClientWidth>1</ClientWidth></Screen>");
        WriteFile(m_program.filePath("effects.xml"), "<Effects/>");
        m_store = std::make_unique<TMemRegistry>(
            QStringLiteral("Software\\Brevon\\Kinetra"),
            std::make_shared<TRegFileBackend>(m_data.filePath("Kinetra.reg")));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previousDataHome); }

    std::unique_ptr<TwndMain> createWindow()
    {
        return std::make_unique<TwndMain>(*m_store,
                                          LoopbackWindowSetup(m_data.path(), m_program.path()));
    }

    // Real pointer events, run beside the event loop: press at from, move there in steps,
    // release. The drag's own loop runs while xdotool goes on.
    static QProcess* pointerDrag(QPoint from, QPoint to)
    {
        QStringList args = {"mousemove",
                            QString::number(from.x()),
                            QString::number(from.y()),
                            "sleep",
                            "0.2",
                            "mousedown",
                            "1",
                            "sleep",
                            "0.2"};
        for (int step = 1; step <= 8; ++step) {
            const QPoint p = from + (to - from) * step / 8;
            args << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
                 << "0.05";
        }
        args << "sleep"
             << "0.2"
             << "mouseup"
             << "1";
        auto* process = new QProcess;
        process->start("xdotool", args);
        return process;
    }
    static bool finish(QProcess* process)
    {
        const bool done =
            WaitFor([&] { return process->state() == QProcess::NotRunning; }, 10000) &&
            process->exitCode() == 0;
        delete process;
        return done;
    }

    QByteArray m_previousDataHome;
    QTemporaryDir m_program;
    QTemporaryDir m_data;
    std::unique_ptr<TMemRegistry> m_store;
};

TEST_F(ScreenDesignerEndToEnd, DropTwiceMoveOnTheGridAndSaveOnClose)
{
    auto window = createWindow();
    window->setGeometry(0, 0, 1200, 700);
    window->show();
    ASSERT_TRUE(WaitFor([&] { return window->LayoutHadElements(); }, 5000));
    window->Action(miEdytorEkranu)->trigger();
    TWorkScreen& screen = window->Screen().Screen();
    TScreenDesigner& designer = window->Screen().Designer();
    ASSERT_TRUE(designer.IsEditing());
    // The first drop goes through the program's own property dialog: its caption is typed in
    // and "Ok" pressed from inside the dialog's loop. The second drop's dialog is cancelled.
    const auto realDialog = designer.EditProperties;
    ASSERT_TRUE(realDialog);
    int dialogs = 0;
    designer.EditProperties = [&](TScreenElement& element) {
        if (++dialogs > 1)
            return false;
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->objectName(), "wndPropertyEditor");
            for (auto* edit : dialog->findChildren<QLineEdit*>()) {
                if (edit->accessibleName() == "Wygląd: Napis")
                    edit->setText("Film 1");
            }
            dialog->findChild<QAbstractButton*>("btOk")->click();
        });
        return realDialog(element);
    };

    QWidget* panel = screen.Panel();
    QWidget* sample = designer.EditorPanel()->Sample(TScreenElementKind::Button);
    const QPoint grab = sample->mapToGlobal(QPoint(10, 10));
    const QPoint targets[] = {QPoint(200, 150), QPoint(200, 300)};
    for (int i = 0; i < 2; ++i) {
        QProcess* xdotool = pointerDrag(grab, panel->mapToGlobal(targets[i]));
        ASSERT_TRUE(WaitFor([&] { return screen.Count() == i + 1; }, 10000))
            << "drop " << i << " after drags: "
            << designer.EditorPanel()->SampleDrag(TScreenElementKind::Button)->DragsStarted();
        ASSERT_TRUE(finish(xdotool));
        ASSERT_TRUE(WaitFor([&] { return dialogs == i + 1; }, 2000));
        const TScreenElement e = screen.Element(i);
        EXPECT_EQ(e.Caption, i == 0 ? "Film 1" : "Przycisk");
        // The top-left corner on the drop point, give or take the pointer's last pixel.
        EXPECT_LE((QPoint(e.Left, e.Top) - targets[i]).manhattanLength(), 2)
            << e.Left << "," << e.Top;
    }

    // The second button moved 37 px right with the real pointer: it lands on the grid.
    QWidget* second = screen.ElementWidget(1);
    const QPoint from = second->mapToGlobal(QPoint(20, 10));
    const int before = second->x();
    ASSERT_TRUE(finish(pointerDrag(from, from + QPoint(37, 0))));
    ASSERT_TRUE(WaitFor([&] { return second->x() != before; }, 2000));
    EXPECT_EQ(second->x() % 10, 0);
    EXPECT_EQ(second->y() % 10, 0);
    EXPECT_NEAR(second->x(), before + 37, 5);

    window->findChild<QAbstractButton*>("AdvGlassButton1")->click();
    EXPECT_FALSE(designer.IsEditing());
    const QString saved = QString::fromUtf8(ReadFile(m_data.filePath("Brevon/Kinetra/layout.xml")));
    EXPECT_EQ(saved.count("<TAdvGlowButton>"), 2) << saved.toStdString();
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("<Top>%1</Top>\\s*<Left>%2</Left>").arg(second->y()).arg(second->x()))
            .match(saved)
            .hasMatch())
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("<ArtnetChannel>0</ArtnetChannel>"));
    EXPECT_TRUE(saved.contains("Film 1")) << saved.toStdString();
}

} // namespace
