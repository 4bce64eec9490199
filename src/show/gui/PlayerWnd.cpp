#include "show/gui/PlayerWnd.h"

#include "show/gui/ChannelViewWnd.h"
#include "show/gui/EmergencyStopButton.h"

#include "show/EmergencyStop.h"
#include "show/PlayerPanel.h"
#include "show/ProjectionController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int kWidth = 532;
constexpr int kHeight = 387;
constexpr int kRadius = 24;

QPainterPath outline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kWidth, kHeight), kRadius, kRadius);
    return path;
}

QLCDNumber* ledDisplay(QWidget* parent)
{
    auto* led = new QLCDNumber(6, parent);
    led->setSegmentStyle(QLCDNumber::Flat);
    led->setFrameShape(QFrame::NoFrame);
    led->setStyleSheet(QStringLiteral("color: #40ff60; background: #101010; border-radius: 6px;"));
    return led;
}

// A display's own accessible text is its number, 0 for a time: the name carries the time.
void showTime(QLCDNumber* led, const QString& name, const QString& time)
{
    led->display(time);
    led->setAccessibleName(name + QStringLiteral(": ") + time);
}

} // namespace

TwndPlayer::TwndPlayer(TPlayerPanel& panel, TProjectionController& controller, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_panel(panel), m_controller(controller), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("wndPlayer"));
    setWindowTitle(QStringLiteral("Kinetra"));
    setFixedSize(kWidth, kHeight);
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
    buildControls();
    m_panel.OnChanged = [this] { refresh(); };
    m_panel.OnShow = [this] { FormShow(); };
    m_panel.OnClose = [this] { FormClose(); };
    refresh();
}

TwndPlayer::~TwndPlayer()
{
    m_panel.OnChanged = nullptr;
    m_panel.OnShow = nullptr;
    m_panel.OnClose = nullptr;
}

void TwndPlayer::buildControls()
{
    m_lblTitle = new QLabel(this);
    m_lblTitle->setGeometry(16, 0, kWidth - 32, 50);
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold;"));

    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: white; font-size: %1px; font-weight: bold; border-radius: 10px;"
        " border: 1px solid #202020; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #6a6a6a, stop:1 #2e2e2e); }"
        "QPushButton:pressed { background: #202020; }"
        "QPushButton:disabled { color: #7a7a7a; background: #3a3a3a; }");
    m_btPlay = new QPushButton(tr("Start"), this);
    m_btPlay->setGeometry((kWidth - 300) / 2, 56, 300, 81);
    m_btPlay->setStyleSheet(buttonStyle.arg(28));
    m_btPause = new QPushButton(tr("Pauza"), this);
    m_btPause->setGeometry((kWidth - 249) / 2, 147, 249, 56);
    m_btPause->setStyleSheet(buttonStyle.arg(20));
    m_btStop = new QPushButton(tr("Przerwij"), this);
    m_btStop->setGeometry((kWidth - 249) / 2, 211, 249, 56);
    m_btStop->setStyleSheet(buttonStyle.arg(20));

    m_lblTimeCurr = ledDisplay(this);
    m_lblTimeCurr->setGeometry(20, 281, 140, 48);
    m_lblInfo = new QLabel(this);
    m_lblInfo->setGeometry(166, 281, kWidth - 332, 48); // two lines beside the displays
    m_lblInfo->setAlignment(Qt::AlignCenter);
    m_lblInfo->setTextFormat(Qt::PlainText); // it names files: shown as typed
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setStyleSheet(QStringLiteral("color: #ff2020; font-size: 15px; font-weight: bold;"));
    m_lblTimeAll = ledDisplay(this);
    m_lblTimeAll->setGeometry(kWidth - 160, 281, 140, 48);

    m_pbTime = new QProgressBar(this);
    m_pbTime->setGeometry(20, 341, kWidth - 40, 26);
    m_pbTime->setAlignment(Qt::AlignCenter);

    m_lblOutput = new QLabel(this);
    m_lblOutput->setObjectName(QStringLiteral("lblOutput"));
    m_lblOutput->setGeometry(40, 367, kWidth - 80, 18);
    m_lblOutput->setAlignment(Qt::AlignCenter);
    m_lblOutput->setTextFormat(Qt::PlainText);
    m_lblOutput->setStyleSheet(QStringLiteral("color: #d0d0d0; font-size: 11px;"));

    buildChaseLabels();

    connect(m_btPlay, &QPushButton::clicked, this, [this] { m_controller.btPlayClick(); });
    connect(m_btPause, &QPushButton::clicked, this, [this] { m_controller.btPauseClick(); });
    connect(m_btStop, &QPushButton::clicked, this, [this] { m_controller.btStopClick(); });
    buildEmergencyStop();
    buildChannelsButton(buttonStyle.arg(14));
}

// Left of Start, where the window has room.
void TwndPlayer::buildChannelsButton(const QString& style)
{
    m_btChannels = new QPushButton(tr("Kanały"), this);
    m_btChannels->setObjectName(QStringLiteral("btChannels"));
    m_btChannels->setAccessibleName(tr("Podgląd kanałów DMX"));
    m_btChannels->setCheckable(true);
    m_btChannels->setGeometry(16, 76, 92, 40);
    m_btChannels->setStyleSheet(style);
    m_btChannels->hide();
    connect(m_btChannels, &QPushButton::toggled, this, [this](bool on) {
        if (m_channels)
            m_channels->setVisible(on);
    });
}

void TwndPlayer::SetChannelView(TwndChannels* view)
{
    m_channels = view;
    m_btChannels->setVisible(view != nullptr);
}

// Right of Pause and "Przerwij", as tall as both.
void TwndPlayer::buildEmergencyStop()
{
    m_btEmergencyStop = new TEmergencyStopButton(this, QRect(402, 150, 114, 114));
    connect(m_btEmergencyStop, &QPushButton::clicked, this, [this] {
        if (OnEmergencyStop)
            OnEmergencyStop();
        else
            m_controller.EmergencyStop(EmergencyButtonCause());
    });
}

// Left and right of Pause and Stop, where the window has room.
void TwndPlayer::buildChaseLabels()
{
    const struct
    {
        QLabel** label;
        const char* objectName;
        const char* accessibleName;
        int x, y;
    } labels[] = {
        {&m_lblChaseSource, "lblChaseSource", QT_TR_NOOP("Źródło timecode"), 16, 147},
        {&m_lblChaseState, "lblChaseState", QT_TR_NOOP("Stan synchronizacji"), 16, 211},
        {&m_lblChaseTimecode, "lblChaseTimecode", QT_TR_NOOP("Odebrany timecode"), kWidth - 136,
         147},
        {&m_lblChaseOffset, "lblChaseOffset", QT_TR_NOOP("Przesunięcie film - timecode"),
         kWidth - 136, 211},
    };
    for (const auto& l : labels) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(l.objectName));
        label->setAccessibleName(tr(l.accessibleName));
        label->setGeometry(l.x, l.y, 120, 56);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // names files
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
        label->hide();
        *l.label = label;
    }
}

void TwndPlayer::refresh()
{
    const std::optional<TChaseStatusTexts>& chase = m_panel.Chase();
    for (QLabel* label : {m_lblChaseSource, m_lblChaseState, m_lblChaseTimecode, m_lblChaseOffset})
        label->setVisible(chase.has_value());
    if (chase) {
        m_lblChaseSource->setText(tr("Timecode:\n%1").arg(chase->Source));
        m_lblChaseState->setText(chase->State);
        m_lblChaseTimecode->setText(chase->Timecode);
        m_lblChaseOffset->setText(tr("Film - timecode:\n%1").arg(chase->Offset));
    }
    m_lblTitle->setText(m_panel.Title());
    m_lblInfo->setText(m_panel.Info());
    m_lblOutput->setText(m_panel.OutputState());
    m_btPlay->setEnabled(m_panel.PlayEnabled());
    m_btPause->setEnabled(m_panel.PauseEnabled());
    m_btStop->setText(m_panel.StopCaption());
    showTime(m_lblTimeCurr, tr("Czas odtworzony"), FormatLedTime(m_panel.TimeCurr()));
    showTime(m_lblTimeAll, tr("Czas filmu"), FormatLedTime(m_panel.TimeAll()));
    // The bar counts in int; the text is ours so that it rounds as the percentage should.
    const int64_t maximum = std::max<int64_t>(m_panel.ProgressMax(), 0);
    const int64_t position = std::clamp<int64_t>(m_panel.ProgressPosition(), 0, maximum);
    const int64_t scale = maximum > 1'000'000'000 ? maximum / 1'000'000'000 + 1 : 1;
    m_pbTime->setRange(0, static_cast<int>(maximum / scale));
    m_pbTime->setValue(static_cast<int>(position / scale));
    m_pbTime->setFormat(FormatProgress(position, maximum));
}

void TwndPlayer::FormShow()
{
    // Centred where the operator works: on the main window's monitor.
    QScreen* screen =
        m_mainWindow ? QGuiApplication::screenAt(m_mainWindow->geometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    show();
    raise();
    activateWindow();
}

void TwndPlayer::FormClose()
{
    m_btChannels->setChecked(false);
    hide();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void TwndPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, kHeight);
    gradient.setColorAt(0, QColor(0x5a, 0x5a, 0x5a));
    gradient.setColorAt(1, QColor(0x1e, 0x1e, 0x1e));
    painter.fillPath(outline(), gradient);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    painter.drawPath(outline());
}

void TwndPlayer::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_controller.btStopClick();
}
