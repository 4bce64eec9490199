// The editor window's construction: the panels, bars and the options pop-up.
#include "editor/gui/EditorWnd.h"

#include "core/FileSystem.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "editor/EditorChannelFrames.h"
#include "editor/gui/LiveOutputButton.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"
#include "widgets/FileDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kVideoDesignHeight = 360;

const char* const kEditorStyle = R"(
QWidget#Panel1 { background: #262a30; border-top: 1px solid #454c55; }
QLabel#lblTimer { font-family: "DejaVu Sans Mono"; font-size: 15pt; color: #ff8000;
                  padding: 0 10px; }
QLabel#lblLeftTimeMax { font-family: "DejaVu Sans Mono"; font-size: 10pt; color: #9aa3ad;
                        padding-right: 10px; }
QWidget#Panel1 QPushButton { min-width: 30px; padding: 4px 6px; }
QWidget#pnlTimer { background: #262a30; }
QWidget#AdvPanel3 { background: #262a30; border-left: 1px solid #454c55; }
QLabel#AdvPanel3Caption { font-weight: bold; padding: 6px; background: #31363d; }
QFrame#AdvSmoothPopup1 { background: #262a30; border: 1px solid #4a9fd8; }
QLabel#AdvSmoothPopup1Caption { font-weight: bold; }
QSplitter#VideoSizeSplitter::handle { background: #454c55; }
)";

} // namespace

TwndEditor::TwndEditor(const TEditorEnvironment& environment) : m_environment(environment)
{
    FormCreate();
}

TwndEditor::~TwndEditor()
{
    FormClose();
    delete m_channelView; // before the frames it reads
    // The picture goes before its player: libmpv refuses to end with a render context left.
    delete m_preview.View;
    m_preview.View = nullptr;
}

void TwndEditor::FormCreate()
{
    setObjectName(QStringLiteral("wndEditor"));
    setWindowTitle(tr("Edytor"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QLatin1String(kEditorStyle));
    resize(1280, 800); // the restored size; the editor opens maximised
    setWindowState(Qt::WindowMaximized);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildToolBar());
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* mainLayout = new QVBoxLayout(pnlMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Vertical, pnlMain);
    m_splitter->setObjectName(QStringLiteral("VideoSizeSplitter"));
    m_splitter->setHandleWidth(5);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildVideoPanel());
    m_splitter->addWidget(buildTimelinePanel());
    m_splitter->setStretchFactor(1, 1);
    mainLayout->addWidget(m_splitter);
    body->addWidget(pnlMain, 1);
    body->addWidget(buildPaletteColumn());
    root->addLayout(body, 1);
    buildOptionsPopup();

    const int videoHeight =
        m_environment.Store
            ? m_environment.Store->ReadInteger(QStringLiteral("pnlVideoHeight"), kVideoDesignHeight,
                                               QStringLiteral("Layout"))
            : kVideoDesignHeight;
    m_splitter->setSizes({qMax(120, videoHeight), 400});

    TEditorDialogs dialogs;
    dialogs.AskSaveFileName = [this] {
        static QString lastFolder; // where the dialog was last left in this run
        TFileDialog dialog(this, tr("Zapisz scenariusz"), TFileDialogMode::Save);
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.SetDefaultSuffix(QStringLiteral("scr"));
        dialog.SetNameFilters(QStringLiteral("*.scr"));
        const QString folder = SaveDialogFolder(m_session->Document().FileName(),
                                                GetAppDataFolder(false), lastFolder, IsFolder);
        if (!folder.isEmpty())
            dialog.SetFolder(folder);
        const bool chosen = dialog.exec() == QDialog::Accepted;
        lastFolder = dialog.Folder();
        return chosen ? dialog.SelectedFile() : QString();
    };
    dialogs.AskSaveChanges = [] {
        const int answer =
            ShowMessageBox(tr("Czy chcesz zapisać zmiany?"), mbYesNoCancel | mbIconQuestion);
        return answer == drYes ? TSaveAnswer::Yes
                               : (answer == drNo ? TSaveAnswer::No : TSaveAnswer::Cancel);
    };
    m_session = std::make_unique<TEditorSession>(
        *m_preview.Player, m_environment.Output, std::move(dialogs),
        [](const QString& name) { return FileExists(name); });
    bindRuler();
    bindSession();
    bindSelection();
    if (m_environment.RegisterEmergencyStop)
        m_environment.RegisterEmergencyStop([this] { m_session->EmergencyStop(); });

    // The editor's own undo keys; the main window's Ctrl+Z is not reached from here.
    auto* undo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this);
    connect(undo, &QShortcut::activated, this, [this] { m_session->Stack().Undo(); });
    for (const char* keys : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
        auto* redo = new QShortcut(QKeySequence(QLatin1String(keys)), this);
        connect(redo, &QShortcut::activated, this, [this] { m_session->Stack().Redo(); });
    }
    qApp->installEventFilter(this);

    m_ruler->CreateCursor();
    m_ruler->SetTicker(m_pnlTicker);
    m_ruler->SetTime(0);
    showTime(0, false);
    LoadEffectPalette();
    m_icons = std::make_unique<TEffectIcons>(m_preview.Player->ImageOverlays());
    ResetEffectIcons();
    LoadScenario(QString());
}

QWidget* TwndEditor::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* save = bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Zapisz"),
                                this, &TwndEditor::btZapiszClick);
    bar->widgetForAction(save)->setObjectName(QStringLiteral("btZapisz"));
    bar->widgetForAction(save)->setAccessibleName(tr("Zapisz"));
    auto* data = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                tr("Zmiana danych"), this, &TwndEditor::ToolButton1Click);
    bar->widgetForAction(data)->setObjectName(QStringLiteral("ToolButton1"));
    bar->widgetForAction(data)->setAccessibleName(tr("Zmiana danych"));
    bar->addSeparator();
    auto* undo = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Cofnij"), this,
                                [this] { m_session->Stack().Undo(); });
    auto* redo = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Ponów"), this,
                                [this] { m_session->Stack().Redo(); });
    m_btUndo = qobject_cast<QToolButton*>(bar->widgetForAction(undo));
    m_btRedo = qobject_cast<QToolButton*>(bar->widgetForAction(redo));
    m_btUndo->setObjectName(QStringLiteral("btUndo"));
    m_btUndo->setAccessibleName(tr("Cofnij"));
    m_btRedo->setObjectName(QStringLiteral("btRedo"));
    m_btRedo->setAccessibleName(tr("Ponów"));
    // The live output's state at the bar's right end, where the transport bar has no room.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    buildChannelsButton(bar);
    m_btLiveOutput = new TLiveOutputButton(bar);
    bar->addWidget(m_btLiveOutput);
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("Więcej"));
    return bar;
}

QPushButton* TwndEditor::barButton(const QString& name, const QString& hint, int glyph)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::TabFocus);
    if (glyph >= 0)
        button->setIcon(style()->standardIcon(QStyle::StandardPixmap(glyph)));
    return button;
}

QWidget* TwndEditor::buildVideoPanel()
{
    m_pnlVideo = new QWidget(this);
    m_pnlVideo->setObjectName(QStringLiteral("pnlVideo"));
    auto* layout = new QVBoxLayout(m_pnlVideo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_preview = m_environment.CreatePreview ? m_environment.CreatePreview(m_pnlVideo)
                                            : CreateMpvPreview(m_pnlVideo);
    m_preview.View->setObjectName(QStringLiteral("VideoGrabberL"));
    m_preview.View->setMinimumHeight(60);
    layout->addWidget(m_preview.View, 1);

    auto* panel1 = new QWidget(m_pnlVideo);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setAttribute(Qt::WA_StyledBackground);
    auto* bar = new QHBoxLayout(panel1);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(4);
    m_lblTimer = new QLabel(panel1);
    m_lblTimer->setObjectName(QStringLiteral("lblTimer"));
    m_lblLeftTimeMax = new QLabel(panel1);
    m_lblLeftTimeMax->setObjectName(QStringLiteral("lblLeftTimeMax"));
    m_lblLeftTimeMax->setToolTip(tr("Długość filmu"));
    bar->addWidget(m_lblTimer);
    bar->addWidget(m_lblLeftTimeMax);
    bar->addStretch(1);

    auto* toStart = barButton(QStringLiteral("btPlayerGoToStart"), tr("Na początek"),
                              QStyle::SP_MediaSkipBackward);
    auto* prev = barButton(QStringLiteral("btPlayerPrev"), tr("Poprzedni znacznik"),
                           QStyle::SP_MediaSeekBackward);
    m_btPlayerStart =
        barButton(QStringLiteral("btPlayerStart"), tr("Odtwarzaj"), QStyle::SP_MediaPlay);
    m_btPlayerStop = barButton(QStringLiteral("btPlayerStop"), tr("Pauza"), QStyle::SP_MediaPause);
    auto* next = barButton(QStringLiteral("btPlayerNext"), tr("Następny znacznik"),
                           QStyle::SP_MediaSeekForward);
    auto* toEnd =
        barButton(QStringLiteral("btPlayerGoToEnd"), tr("Na koniec"), QStyle::SP_MediaSkipForward);
    for (QPushButton* button : {toStart, prev, m_btPlayerStart, m_btPlayerStop, next, toEnd})
        bar->addWidget(button);
    m_btPlayerStop->hide(); // in the start button's place
    bar->addSpacing(8);
    buildChaseSwitch(panel1, bar);
    bar->addSpacing(16);

    auto* addTrack = barButton(QStringLiteral("btAddTimeLine"), tr("Dodaj ścieżkę efektów"), -1);
    addTrack->setText(tr("+ Ścieżka"));
    m_popupAddTimeLine = new QMenu(this);
    m_popupAddTimeLine->setObjectName(QStringLiteral("popupAddTimeLine"));
    QAction* add = m_popupAddTimeLine->addAction(tr("Dodaj ścieżkę efektów"));
    add->setObjectName(QStringLiteral("Dodajciekefektw1"));
    connect(add, &QAction::triggered, this, [this] { m_session->Edits().AddTrack(); });
    connect(addTrack, &QPushButton::clicked, this, [this, addTrack] {
        m_popupAddTimeLine->popup(addTrack->mapToGlobal(QPoint(0, addTrack->height())));
    });
    m_btOptions = barButton(QStringLiteral("btOptions"), tr("Opcje"), -1);
    m_btOptions->setText(tr("Opcje"));
    auto* zoomIn = barButton(QStringLiteral("btZoomIn2"), tr("Powiększ"), -1);
    zoomIn->setText(QStringLiteral("+"));
    auto* zoomOut = barButton(QStringLiteral("btZoomOut2"), tr("Pomniejsz"), -1);
    zoomOut->setText(QStringLiteral("−"));
    for (QPushButton* zoom : {zoomIn, zoomOut}) {
        zoom->setAutoRepeat(true); // repeats while held
        zoom->setAutoRepeatDelay(300);
        zoom->setAutoRepeatInterval(60);
    }
    for (QPushButton* button : {addTrack, m_btOptions, zoomIn, zoomOut})
        bar->addWidget(button);
    buildViewButtons(panel1, bar);
    layout->addWidget(panel1);

    connect(toStart, &QPushButton::clicked, this, [this] { m_ruler->GoToStart(); });
    connect(prev, &QPushButton::clicked, this, [this] { m_ruler->GoToPrevIndicator(); });
    connect(next, &QPushButton::clicked, this, [this] { m_ruler->GoToNextIndicator(); });
    connect(toEnd, &QPushButton::clicked, this, [this] { m_ruler->GoToEnd(); });
    connect(m_btPlayerStart, &QPushButton::clicked, this,
            [this] { m_session->Transport().Start(); });
    connect(m_btPlayerStop, &QPushButton::clicked, this, [this] { m_session->Transport().Stop(); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { m_ruler->ZoomIn(); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { m_ruler->ZoomOut(); });
    connect(m_btOptions, &QPushButton::clicked, this, &TwndEditor::btOptionsClick);
    return m_pnlVideo;
}
