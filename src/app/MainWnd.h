#pragma once
// The main window (TwndMain, form "wndMain"): borderless and maximised, our own title bar
// with the application button and the caption buttons, the work screen pnlScreen with the
// close picture Image1 in its bottom-right corner, the application menu behind the settings
// password, the recent-files list, the first-run question and the closing rules. It owns
// the Art-Net engine, receives its triggers, owns the show (players, projection windows,
// player window) and the show starter, which its menu, its work screen and the command line's
// scenario go through.

#include "app/RecentFiles.h"
#include "app/SettingsLock.h"

#include "artnet/ArtNetThread.h"
#include "scenario/ChannelMap.h"
#include "screen/gui/SettingsWnd.h"
#include "show/ShowStarter.h"
#include "show/gui/ProjectionWndSet.h"
#include "timecode/ArtNetTimecodeSource.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QShortcut;
class QTimer;
class TAppMenu;
class TFileDialog;
class TFileLogMsg;
class TMainScreen;
class TRemoteWiring;
class TMemRegistry;
class TPasswordDialog;
class TShowOutputTally;
class TwndPropertyEditor;
class TTitleBar;

using TArtNetFactory = std::function<std::unique_ptr<TArtNetThread>(TArtNetOptions)>;

struct TMainWindowSetup
{
    QString logFileName;   // the application log
    QString programFolder; // factory data the data folder is seeded from
    TArtNetFactory createEngine;
    TEffectEditor editEffect; // the section editor of the settings window's effects library
};

// The program file's path with "_log.txt" for its extension, in the log folder; the factory
// data of the program folder; the real engine.
TMainWindowSetup DefaultMainWindowSetup();

inline constexpr int kScreenColor = 3421236; // 0x00BBGGRR

// Where the open dialog starts: the folder of the newest recent file that still exists,
// else the data folder (which holds the "Demo" scenarios).
QString InitialOpenFolder(const QStringList& recentFiles, const QString& dataFolder);

class TwndMain : public QWidget, public IArtNetTriggerReceiver
{
    Q_OBJECT
public:
    TwndMain(TMemRegistry& store, TMainWindowSetup setup);
    ~TwndMain() override; // writes the recent-files list

    // Shows or hides Image1, the application button and the caption buttons together.
    void ShowControlButtons(bool show);
    // Closes in order without the closing question, also while a dialog is open: a signal
    // from the system (shutdown, service stop). The event loops end; main saves the rest.
    void CloseWithoutQuestion();
    // As CloseWithoutQuestion, a show still running ending in the journal as stopped by the
    // signal.
    void CloseForSignal(int signal);
    // The engine's triggers, as its hand-over drains them on the main thread: the emergency
    // stop's channel stops, every other goes to the screen.
    void OnArtNetCommand(int universe, int channel) override;
    // The data folder's channel map to the engine, for the shows and previews from now on; a
    // map that cannot be read is told and none is used.
    void ApplyChannelMap();
    // The show (and the editor's preview output) stops at once, without a question, the output
    // goes to rest, the log says "Zatrzymanie awaryjne: " + cause; triggers open nothing until
    // the operator starts a show (MainWndEmergency.cpp).
    void EmergencyStop(const QString& cause);

    // The prompt the settings lock asks; nullptr restores dlgPassword.
    void SetPasswordPrompt(IPasswordPrompt* prompt);
    // Opens OpenDialog1; the chosen scenario file, or nothing when cancelled.
    std::optional<QString> ExecuteOpenDialog();
    // OpenDialog1, made when first asked for; it starts in the folder of the newest recent
    // file that still exists at the program's start (else the data folder).
    TFileDialog& OpenDialog();

    QAction* Action(int entry) const { return m_actions[size_t(entry)]; }
    // The application menu, nullptr until it was first opened.
    TAppMenu* Menu() const { return m_menu; }
    TRecentFiles& RecentFiles() { return m_recentFiles; }
    TArtNetThread* ArtNet() const { return m_engine.get(); }
    const TChannelMap& ChannelMap() const { return m_channelMap; }
    TProjectionWndSet* Projection() const { return m_projection.get(); }
    // Every opening of a scenario for a show or for editing; nullptr once the window closed.
    TShowStarter* Starter() const { return m_starter.get(); }
    // Listens for the remote control as the settings say now.
    void ApplyRemoteSettings();
    bool LayoutHadElements() const { return m_layoutHadElements; }
    TMainScreen& Screen() const { return *m_screen; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The prompt set, else dlgPassword.
    IPasswordPrompt& passwordPrompt();
    void buildWindow();
    void buildActions();
    // AdvPreviewMenu1, made when first opened and bound to the actions then.
    TAppMenu& appMenu();
    void startArtNet();
    // The data folder's channel map, told to the log and the operator when it cannot be read.
    std::shared_ptr<const TChannelFrameRules> loadChannelRules();
    void startProjection();
    void startScreen();
    void startRemote();
    // What makes the program busy for the show starter (MainWndScreen.cpp).
    TShowBusyFacts busyFacts() const;
    void startShow(const TShowRequest& request);
    // F12 while a show or the editor's preview runs, in any window of the program.
    bool emergencyKey(QObject* watched, QEvent* event);
    // A show still running stops as given and the engine gets two cycles to send its rest.
    void stopShowForClose(TShowEnding ending, const QString& reason);
    void actOdtworzExecute();
    // The scenario editor's entries (MainWndEditor.cpp).
    void buildEditorActions();
    void actNowyScenariuszExecute();
    void actEdytujScenariuszExecute();
    // The editor on a file, modally; the file the scenario was last held under.
    QString runScenarioEditor(const QString& fileName);
    void AdvPreviewMenu1SubMenuItemClick(int entry, const QString& path);
    void tmrStartTimer();
    void AdvShapeButton1Click();
    void runShortcut(int entry);
    bool FormCloseQuery();
    void FormClose();
    void placeImage1();
    void toggleMaximized();
    void applyWindowState();

    TMemRegistry& m_store;
    TMainWindowSetup m_setup;
    std::unique_ptr<TFileLogMsg> m_log;
    // ArtTimeCode from the engine's receiver, for shows that chase it; the engine holds it too.
    std::shared_ptr<TArtNetTimecodeSource> m_artNetTimecode =
        std::make_shared<TArtNetTimecodeSource>();
    std::shared_ptr<TShowOutputTally> m_tally; // counts at the engine's socket, for the journal
    std::unique_ptr<TArtNetThread> m_engine;
    TChannelMap m_channelMap; // the data folder's, as last read: the channels' names
    std::unique_ptr<TProjectionWndSet> m_projection; // uses the engine: goes first
    std::unique_ptr<TShowStarter> m_starter;         // opens shows in m_projection
    TRecentFiles m_recentFiles;
    std::unique_ptr<TMainScreen> m_screen;   // the work screen's elements, actions and triggers
    std::unique_ptr<TRemoteWiring> m_remote; // drives m_starter and m_projection: goes first
    // "Właściwości": made at its first use, then one window for the rest of the run, reused
    // for every element.
    std::unique_ptr<TwndPropertyEditor> m_propertyEditor;
    bool m_layoutHadElements = false;
    bool m_shownOnce = false;
    bool m_closeUnasked = false;
    bool m_emergencyStopped = false;             // until the operator starts a show again
    std::function<void()> m_editorEmergencyStop; // the open editor's, while it is open

    TTitleBar* m_titleBar = nullptr;
    QWidget* m_pnlScreen = nullptr;
    QLabel* m_image1 = nullptr;
    TAppMenu* m_menu = nullptr;               // see appMenu
    TPasswordDialog* m_dlgPassword = nullptr; // made at the first question
    IPasswordPrompt* m_prompt = nullptr;      // nullptr: dlgPassword
    TFileDialog* m_openDialog = nullptr;      // see OpenDialog
    QString m_openFolder;
    QTimer* m_tmrStart = nullptr;
    std::array<QAction*, 6> m_actions{};
};
