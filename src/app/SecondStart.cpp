#include "app/SecondStart.h"

#include "app/SignalWatcher.h"
#include "app/StartUp.h"
#include "widgets/QtMessagePresenter.h"
#include "widgets/Theme.h"

#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/InstanceChannel.h"
#include "core/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// Long enough for the notice to show and fade.
constexpr int kNoticeMs = 5500;
// The running program may have taken its lock a moment ago and not listen yet.
constexpr std::chrono::milliseconds kAnswerWait{5000};

} // namespace

int HandOverToRunningInstance(int argc, char* argv[], const TInstanceGuard& guard)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    const QString scenario = ScenarioArgument(arguments);
    const QByteArray request = scenario.isEmpty() ? QByteArray(kAskFront) : OpenRequest(scenario);
    if (AskRunningInstance(guard.Folder(), request, kAnswerWait) == QByteArray(kAnswerOk))
        return 0;
    QApplication app(argc, argv);
    Theme::Apply(app);
    TQtMessagePresenter presenter;
    SetMessagePresenter(&presenter);
    TSignalWatcher watcher; // a shutdown ends the notice's wait
    watcher.OnShutdown = [](int) { QCoreApplication::exit(0); };
    ShowNotice(QStringLiteral("Kinetra"),
               QCoreApplication::translate("SecondStart", "Program Kinetra jest już uruchomiony."));
    QTimer::singleShot(kNoticeMs, &app, &QCoreApplication::quit);
    app.exec();
    SetMessagePresenter(nullptr);
    return 0;
}

int RefuseRuntimeFolder(int argc, char* argv[], const TRuntimeFolder& folder)
{
    const QString reason = RuntimeFolderFaultText(folder);
    std::fprintf(stderr, "kinetra: %s\n", reason.toUtf8().constData());
    QApplication app(argc, argv);
    Theme::Apply(app);
    TQtMessagePresenter presenter;
    SetMessagePresenter(&presenter);
    TSignalWatcher watcher; // a shutdown closes the dialog
    watcher.OnShutdown = [](int) { QCoreApplication::exit(1); };
    ShowErrorDialog(nullptr,
                    QCoreApplication::translate("SecondStart", "Nie można uruchomić programu"),
                    EscapedText(reason));
    SetMessagePresenter(nullptr);
    return 1;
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
