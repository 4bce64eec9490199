// The editor window's lower panels: the ruler over the tracks with the ticker line, the palette
// column, and the options pop-up.
#include "editor/gui/EditorWnd.h"

#include "editor/gui/LiveOutputButton.h"
#include "editor/gui/WaveformLane.h"

#include "timeline/gui/BrevonItemsGroup.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPaletteWidth = 280;

} // namespace

QWidget* TwndEditor::buildTimelinePanel()
{
    m_panel3 = new QWidget(this);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    auto* layout = new QVBoxLayout(m_panel3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pnlTimer = new QWidget(m_panel3);
    m_pnlTimer->setObjectName(QStringLiteral("pnlTimer"));
    m_pnlTimer->setAttribute(Qt::WA_StyledBackground);
    m_ruler = new TTimeLineTimer(m_pnlTimer);
    m_pnlTimer->setFixedHeight(TTimeLineTimer::kHeight + 2);
    layout->addWidget(m_pnlTimer);
    m_waveform = new TWaveformLane(m_ruler, m_panel3);
    layout->addWidget(m_waveform);
    m_tracks = new TTimeLineGroup(m_panel3);
    m_tracks->setObjectName(QStringLiteral("pnlScrollBox"));
    layout->addWidget(m_tracks, 1);
    m_pnlTicker = new QFrame(m_panel3);
    m_pnlTicker->setObjectName(QStringLiteral("pnlTicker"));
    m_pnlTicker->setStyleSheet(QStringLiteral("background: #ff8000;"));
    m_pnlTicker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pnlTicker->setGeometry(0, kTickerTop, 1, 100);
    m_panel3->installEventFilter(this);
    m_tracks->OnTrackWidthChange = [this](TTimeLineGroup*, int) { placeTicker(); };
    return m_panel3;
}

QWidget* TwndEditor::buildPaletteColumn()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("AdvPanelGroup1"));
    column->setFixedWidth(kPaletteWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(column);
    panel->setObjectName(QStringLiteral("AdvPanel3"));
    panel->setAttribute(Qt::WA_StyledBackground);
    // The palette sits 4 px inside the panel and 4 px under its caption, 6 px above its bottom.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    auto* caption = new QLabel(tr("Efekty"), panel);
    caption->setObjectName(QStringLiteral("AdvPanel3Caption"));
    layout->addWidget(caption);
    m_palette = new TBrevonItemsGroup(panel);
    m_palette->setObjectName(QStringLiteral("palette"));
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(4, 0, 4, 0);
    inset->addWidget(m_palette);
    layout->addLayout(inset, 1);
    columnLayout->addWidget(panel);
    return column;
}

void TwndEditor::buildOptionsPopup()
{
    m_popup = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_popup->setObjectName(QStringLiteral("AdvSmoothPopup1"));
    auto* layout = new QVBoxLayout(m_popup);
    auto* header = new QHBoxLayout;
    auto* caption = new QLabel(tr("Opcje"), m_popup);
    caption->setObjectName(QStringLiteral("AdvSmoothPopup1Caption"));
    auto* close = new QToolButton(m_popup);
    close->setObjectName(QStringLiteral("AdvSmoothPopup1Button1"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Zamknij"));
    close->setAccessibleName(tr("Zamknij"));
    connect(close, &QToolButton::clicked, m_popup, &QWidget::hide);
    header->addWidget(caption, 1);
    header->addWidget(close);
    layout->addLayout(header);
    auto* pnlOptions = new QWidget(m_popup);
    pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
    auto* options = new QVBoxLayout(pnlOptions);
    m_cbSnapToIndicator = new QCheckBox(tr("Dociągaj do znaczników"), pnlOptions);
    m_cbSnapToIndicator->setObjectName(QStringLiteral("cbSnapToIndicator"));
    m_cbSnapToIndicator->setAccessibleName(m_cbSnapToIndicator->text());
    m_cbEffectRun = new QCheckBox(tr("Włącz sterowanie efektami"), pnlOptions);
    m_cbEffectRun->setObjectName(QStringLiteral("cbEffectRun"));
    m_cbEffectRun->setAccessibleName(m_cbEffectRun->text());
    m_cbSnapToTargets = new QCheckBox(tr("Dociągaj do efektów, siatki i klatek"), pnlOptions);
    m_cbSnapToTargets->setObjectName(QStringLiteral("cbSnapToTargets"));
    m_cbSnapToTargets->setAccessibleName(m_cbSnapToTargets->text());
    m_cbSnapToTargets->setChecked(true);
    options->addWidget(m_cbSnapToIndicator);
    options->addWidget(m_cbSnapToTargets);
    options->addWidget(m_cbEffectRun);
    layout->addWidget(pnlOptions);
    m_popup->hide();
    connect(m_cbSnapToIndicator, &QCheckBox::toggled, this,
            [this](bool on) { m_ruler->SetSnapToIndicators(on); });
    connect(m_cbSnapToTargets, &QCheckBox::toggled, this,
            [this](bool on) { m_ruler->SetSnapToTargets(on); });
    connect(m_cbEffectRun, &QCheckBox::toggled, this, [this](bool on) {
        m_session->SetEffectRun(on);
        m_btLiveOutput->setChecked(on);
    });
    connect(m_btLiveOutput, &QToolButton::toggled, m_cbEffectRun, &QCheckBox::setChecked);
}

void TwndEditor::btOptionsClick()
{
    m_cbSnapToIndicator->setChecked(m_ruler->SnapToIndicators());
    m_popup->adjustSize();
    const QPoint at = m_btOptions->mapToGlobal(QPoint(m_btOptions->width(), 0));
    m_popup->move(at.x() - m_popup->width(), at.y() - m_popup->height() - 4);
    m_popup->show();
    m_popup->raise();
}
