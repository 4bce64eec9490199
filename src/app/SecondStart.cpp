#include "app/SecondStart.h"

#include "widgets/QtMessagePresenter.h"
#include "widgets/Theme.h"

#include "core/FileLogMsg.h"
#include "core/Messages.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <csignal>

namespace {

// Long enough for the notice to show and fade.
constexpr int kNoticeMs = 5500;

} // namespace

int HandOverToRunningInstance(int argc, char* argv[], const TInstanceGuard& guard)
{
    const pid_t running = guard.RunningInstance();
    if (running > 0 && ::kill(running, SIGUSR1) == 0)
        return 0;
    QApplication app(argc, argv);
    Theme::Apply(app);
    TQtMessagePresenter presenter;
    SetMessagePresenter(&presenter);
    ShowNotice(QStringLiteral("Kinetra"), QStringLiteral("Program Kinetra jest już uruchomiony."));
    QTimer::singleShot(kNoticeMs, &app, &QCoreApplication::quit);
    app.exec();
    SetMessagePresenter(nullptr);
    return 0;
}

void BringToFront(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
    AppLog(QStringLiteral("Second start: window brought to the front"));
}
