#include "app/MainWnd.h"
#include "screen/gui/PropertyEditorWnd.h"

#include "app/ArtNetSettings.h"
#include "app/DataFolderSeed.h"
#include "app/FrameRules.h"
#include "app/MainScreen.h"
#include "app/OptionsAction.h"
#include "app/PasswordDialog.h"
#include "app/RemoteWiring.h"
#include "screen/gui/SizeCtrl.h"
#include "widgets/FileDialog.h"
#include "widgets/Glyphs.h"
#include "widgets/Theme.h"
#include "widgets/TitleBar.h"

#include "artnet/ArtNetOutputSettings.h"
#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "show/EmergencyStop.h"
#include "show/ShowChannelRules.h"
#include "show/ShowOutputTally.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kClosePictureSize = 64;
constexpr int kClosePictureMargin = 16;

} // namespace

TMainWindowSetup DefaultMainWindowSetup()
{
    TMainWindowSetup setup;
    setup.logFileName = GetLogFolder() +
                        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                        QStringLiteral("_log.txt");
    setup.programFolder = GetProgramFolder();
    setup.createEngine = [](TArtNetOptions options) {
        return std::make_unique<TArtNetThread>(std::move(options));
    };
    setup.editEffect = LibraryEffectEditor();
    return setup;
}

QString InitialOpenFolder(const QStringList& recentFiles, const QString& dataFolder)
{
    for (const QString& file : recentFiles) {
        const QString folder = FolderOfFile(file);
        if (IsFolder(folder))
            return folder;
    }
    return dataFolder;
}

TwndMain::TwndMain(TMemRegistry& store, TMainWindowSetup setup)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_store(store),
      m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("wndMain"));
    buildWindow();
    buildActions();
    FormCreate();
}

TwndMain::~TwndMain()
{
    SetAppLog(nullptr);
    qApp->removeEventFilter(this);
    m_recentFiles.Save(m_store.Backend(), TMemRegistry::GetKeyPath(QStringLiteral("RecentFiles")));
}

void TwndMain::FormCreate()
{
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    m_titleBar->SetCaption(windowTitle());

    m_log = std::make_unique<TFileLogMsg>(m_setup.logFileName);
    SetAppLog(m_log.get());
    m_log->Log(QStringLiteral("Application started"));

    SeedDataFolder(m_setup.programFolder, GetAppDataFolder(true));
    startArtNet();
    startProjection();
    startScreen();
    startRemote();

    qApp->installEventFilter(this); // key preview: the window sees keys before its controls
    m_layoutHadElements = false;

    m_recentFiles.Load(m_store.Backend(), TMemRegistry::GetKeyPath(QStringLiteral("RecentFiles")));
    m_openFolder = InitialOpenFolder(m_recentFiles.Items(), GetAppDataFolder(false));
    ShowControlButtons(!m_store.ReadBool(QStringLiteral("HideCloseButton"), false, QString()));
}

void TwndMain::startArtNet()
{
    const TArtNetSettings settings = ReadArtNetSettings(m_store);
    TArtNetOptions options;
    options.Port = kArtNetPort;
    options.Enabled = settings.Enabled;
    options.Universe = settings.Universe;
    options.Interval = settings.Interval;
    options.Destination = settings.Destination;
    options.SmoothFilmTime = settings.SmoothFilmTime;
    options.Receiver = this;
    options.OtherPackets = [timecode = m_artNetTimecode](const TUdpDatagram& datagram) {
        timecode->Received(datagram);
    };
    ApplyDmxOutputPlan(ReadDmxOutputPlan(m_store), options);
    m_tally = std::make_shared<TShowOutputTally>();
    options.SocketWrapper = [tally = m_tally](std::unique_ptr<IArtNetSocket> socket) {
        return tally->Counting(std::move(socket));
    };
    options.ChannelRules = loadChannelRules();
    m_engine = m_setup.createEngine(std::move(options));
}

void TwndMain::ApplyChannelMap()
{
    if (m_engine)
        m_engine->SetChannelRules(loadChannelRules());
    if (m_projection)
        m_projection->SetChannelMap(m_channelMap);
}

std::shared_ptr<const TChannelFrameRules> TwndMain::loadChannelRules()
{
    const QString fileName = DefaultChannelMapFile();
    const TShowChannelRules loaded = LoadShowChannelRules(fileName);
    m_channelMap = loaded.Map;
    for (const QString& problem : loaded.Problems)
        m_log->Log(QStringLiteral("channels.xml: ") + problem);
    if (!loaded.Failure.isEmpty()) {
        m_log->Log(QStringLiteral("channels.xml: ") + loaded.Failure);
        ShowNotice(tr("Mapa kanałów"),
                   tr("Nie można odczytać pliku %1 (%2). Pokazy idą bez mapy kanałów.")
                       .arg(EscapedText(fileName), EscapedText(loaded.Failure)));
    }
    return loaded.Rules;
}

void TwndMain::buildWindow()
{
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true); // the sizeable border shows its cursors
    setMinimumSize(640, 400);

    m_titleBar = new TTitleBar(this);
    connect(m_titleBar, &TTitleBar::AppButtonClicked, this, &TwndMain::AdvShapeButton1Click);
    connect(m_titleBar, &TTitleBar::MinimizeClicked, this, &QWidget::showMinimized);
    connect(m_titleBar, &TTitleBar::MaximizeClicked, this, &TwndMain::toggleMaximized);
    connect(m_titleBar, &TTitleBar::CloseClicked, this, &QWidget::close);

    m_pnlScreen = new QWidget(this);
    m_pnlScreen->setObjectName(QStringLiteral("pnlScreen"));
    QPalette screen = m_pnlScreen->palette();
    screen.setColor(QPalette::Window, ColorFromBgr(kScreenColor));
    m_pnlScreen->setPalette(screen);
    m_pnlScreen->setAutoFillBackground(true);
    m_pnlScreen->installEventFilter(this);

    m_image1 = new QLabel(m_pnlScreen);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setPixmap(DrawGlyph(TGlyph::ClosePicture, kClosePictureSize));
    m_image1->setFixedSize(kClosePictureSize, kClosePictureSize);
    m_image1->setCursor(Qt::PointingHandCursor);
    m_image1->setToolTip(tr("Zakończ"));
    m_image1->installEventFilter(this);
    SetControlTag(m_image1, 1); // part of the window, never a screen element to edit

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_pnlScreen, 1);

    m_tmrStart = new QTimer(this);
    m_tmrStart->setObjectName(QStringLiteral("tmrStart"));
    m_tmrStart->setInterval(20);
    connect(m_tmrStart, &QTimer::timeout, this, &TwndMain::tmrStartTimer);
    applyWindowState();
}

void TwndMain::ShowControlButtons(bool show)
{
    m_image1->setVisible(show);
    m_titleBar->SetAppButtonVisible(show);
    m_titleBar->SetCaptionButtonsVisible(show);
}

void TwndMain::OnArtNetCommand(int universe, int channel)
{
    if (ReadEmergencyTrigger(m_store).Matches(universe, channel)) {
        EmergencyStop(EmergencyTriggerCause(universe, channel));
        return;
    }
    if (m_screen)
        m_screen->OnArtNetCommand(universe, channel);
}

void TwndMain::SetPasswordPrompt(IPasswordPrompt* prompt)
{
    m_prompt = prompt;
}

IPasswordPrompt& TwndMain::passwordPrompt()
{
    if (m_prompt)
        return *m_prompt;
    // Made when first asked: most runs never ask, and building it costs the start.
    if (!m_dlgPassword)
        m_dlgPassword = new TPasswordDialog(this);
    return *m_dlgPassword;
}

TFileDialog& TwndMain::OpenDialog()
{
    // Made at the first use: building it (its widgets, the listing, the icons) would cost the
    // start of the program. Kept afterwards, so it opens again in the folder last shown.
    if (!m_openDialog) {
        m_openDialog = new TFileDialog(this, tr("Otwórz"), TFileDialogMode::Open);
        m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
        m_openDialog->SetDefaultSuffix(QStringLiteral("scr"));
        m_openDialog->SetNameFilters(QStringLiteral("*.scr (*.scr)"));
        m_openDialog->SetFolder(m_openFolder);
    }
    return *m_openDialog;
}

std::optional<QString> TwndMain::ExecuteOpenDialog()
{
    TFileDialog& dialog = OpenDialog();
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedFile().isEmpty())
        return std::nullopt;
    return dialog.SelectedFile();
}

void TwndMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_tmrStart->start();
    }
}

void TwndMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        applyWindowState();
    QWidget::changeEvent(event);
}

void TwndMain::applyWindowState()
{
    const int border = FrameBorderWidth(windowState());
    layout()->setContentsMargins(border, border, border, border);
    m_titleBar->SetMaximized(isMaximized());
    update();
}

void TwndMain::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TwndMain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::kWindow);
    if (FrameBorderWidth(windowState()) > 0) {
        p.setPen(Theme::kBorder);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TwndMain::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::Edges edges =
        FrameEdgesAt(event->position().toPoint(), size(), FrameBorderWidth(windowState()));
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void TwndMain::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges =
        FrameEdgesAt(event->position().toPoint(), size(), FrameBorderWidth(windowState()));
    if (event->button() == Qt::LeftButton && edges && windowHandle())
        windowHandle()->startSystemResize(edges);
    QWidget::mousePressEvent(event);
}

void TwndMain::placeImage1()
{
    m_image1->move(m_pnlScreen->width() - m_image1->width() - kClosePictureMargin,
                   m_pnlScreen->height() - m_image1->height() - kClosePictureMargin);
}
