// The start-up order of the desktop program: signal handlers, the runtime folder's check and
// the single-instance lock (a second start hands over to the running one and ends), settings
// store, application object
// (the font configuration loading beside it on a thread) and title, splash with its pause (neither
// for scripted runs), main window, splash gone, message loop; then the windows go, and last the
// store, which saves the changed settings. SIGTERM, SIGINT and SIGHUP close the main window in
// order without its question, so the same saving follows.
#include "app/ArtNetSettings.h"
#include "app/FontConfigWarmUp.h"
#include "app/MainWnd.h"
#include "app/SecondStart.h"
#include "app/SignalWatcher.h"
#include "app/SplashScreen.h"
#include "app/StartUp.h"
#include "app/StartUpNotice.h"
#include "widgets/QtMessagePresenter.h"
#include "widgets/Theme.h"

#include "core/FileName.h"
#include "core/InstanceServer.h"
#include "core/Language.h"
#include "core/LogLine.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/SettingsDamage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace {

// The settings are written last, when no window is left to show a message: the reason goes
// to standard error and to the end of the application log.
void reportSettingsNotSaved(const QString& reason, const QString& logFileName)
{
    const QString text = QStringLiteral("Nie można zapisać ustawień: ") + reason;
    std::fprintf(stderr, "kinetra: %s\n", text.toLocal8Bit().constData());
    AppendLogLine(logFileName, text);
}

// The one place a scenario is opened for projection from outside the window: the start-up
// argument and a second start's file.
void openForProjection(TwndMain& window, const QString& scenario)
{
    if (TShowStarter* starter = window.Starter())
        starter->Start({TShowCaller::StartUpFile, TShowOpening::Projection, scenario});
}

int runApplication(int argc, char* argv[], TMemRegistry& store, QString& logFileName,
                   const TInstanceGuard& guard)
{
    TFontConfigWarmUp fonts; // beside the display connection made now
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // the video library refuses any other numeric locale
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    Theme::Apply(app);
    // Qt's own dialogs (the open dialog, context menus) speak the program's language, dates
    // and sizes in them included. Numbers in files are read without the locale.
    const TTranslations translations(StartLanguage(store), TranslationsFolder());
    TQtMessagePresenter presenter;
    SetMessagePresenter(&presenter);

    std::unique_ptr<TwndMain> wndMain;
    // Answering before the window is made: a CLI show started meanwhile must learn the output.
    // Requests to the window wait in the event loop until it runs.
    const TArtNetSettings output = ReadArtNetSettings(store);
    TInstanceRequests requests;
    requests.BringToFront = [&wndMain] {
        if (wndMain)
            BringToFront(*wndMain);
    };
    requests.OpenFile = [&wndMain](const QString& scenario) {
        if (!wndMain)
            return;
        BringToFront(*wndMain);
        openForProjection(*wndMain, scenario);
    };
    TInstanceServer channel(guard, {output.Enabled, output.Destination, kArtNetPort},
                            std::move(requests));
    fonts.Wait(); // before the first text is laid out
    try {
        // Destroyed when this block ends, also when creating the main window throws. A run
        // without the pause has no splash either: it would only flash.
        std::optional<TfrmSplash> splash;
        if (!SkipSplashPause(QApplication::arguments(),
                             qEnvironmentVariable("KINETRA_NO_SPLASH"))) {
            splash.emplace();
            splash->ShowPainted();
            QThread::msleep(kSplashPauseMs);
        }
        TMainWindowSetup setup = DefaultMainWindowSetup();
        logFileName = setup.logFileName;
        wndMain = std::make_unique<TwndMain>(store, std::move(setup));
    } catch (const std::exception& failure) {
        ShowErrorDialog(nullptr,
                        QCoreApplication::translate("main", "Nie można uruchomić programu"),
                        EscapedText(QString::fromLocal8Bit(failure.what())));
        SetMessagePresenter(nullptr);
        return 1;
    }
    TSignalWatcher watcher;
    watcher.OnShutdown = [&wndMain](int signal) { wndMain->CloseForSignal(signal); };
    // Without a window manager maximising does nothing: the geometry fills the screen anyway.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        wndMain->setGeometry(screen->availableGeometry());
    wndMain->showMaximized();
    // Told once, when no question of the start-up covers the notice.
    if (const std::optional<QString> damage = LogSettingsDamage(store.Backend()))
        ShowNoticeWhenNoDialog(QCoreApplication::translate("SettingsDamage", kSettingsDamageTitle),
                               *damage);
    // From argv's own bytes: QApplication::arguments() replaces those that are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    const QString scenario = ScenarioArgument(arguments);
    if (!scenario.isEmpty()) // once the loop runs, as the menu's "Odtwórz" would
        QTimer::singleShot(0, wndMain.get(), [window = wndMain.get(), scenario] {
            openForProjection(*window, scenario);
        });
    const int result = app.exec();
    wndMain.reset(); // writes the recent-files list
    SetMessagePresenter(nullptr);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    if (const std::optional<QString> text = InformationRequested(arguments)) {
        std::fputs(text->toUtf8().constData(), stdout); // no display needed for this
        return 0;
    }
    InstallSignalHandlers();
    TInstanceGuard guard;
    if (!guard.Folder().Usable())
        return RefuseRuntimeFolder(argc, argv, guard.Folder());
    if (!guard.Acquire())
        return HandOverToRunningInstance(argc, argv, guard);
    auto store = std::make_unique<TMemRegistry>(InitialRootKey(QString::fromLocal8Bit(argv[0])),
                                                CreateDefaultRegistryBackend());
    SetMemRegistry(store.get());
    QString logFileName;
    store->OnSaveFailed = [&logFileName](const QString& reason) {
        reportSettingsNotSaved(reason, logFileName);
    };
    const int result = runApplication(argc, argv, *store, logFileName, guard);
    SetMemRegistry(nullptr);
    store.reset(); // saves what changed during the run
    return result;
}
