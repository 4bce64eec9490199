#include "widgets/TitleBar.h"

#include "widgets/Glyphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int kCaptionButtonWidth = 52;
constexpr int kCaptionGlyph = 30;

} // namespace

TAppButton::TAppButton(QWidget* parent)
    : QAbstractButton(parent), m_glyph(DrawGlyph(TGlyph::AppButton, kAppButtonSize))
{
    setObjectName(QStringLiteral("AdvShapeButton1"));
    setFixedSize(kAppButtonSize, kAppButtonSize);
    setMask(QRegion(rect(), QRegion::Ellipse)); // only the circle takes clicks
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(tr("Menu programu"));
    setAccessibleName(toolTip());
}

void TAppButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        p.setOpacity(0.75);
    p.drawPixmap(0, 0, m_glyph);
    if (underMouse() && !isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
}

TTitleBar::TTitleBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvToolBarPager1"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kTitleBarHeight);

    m_appButton = new TAppButton(this);
    connect(m_appButton, &QAbstractButton::clicked, this, &TTitleBar::AppButtonClicked);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_minimize = captionButton(QStringLiteral("btnMinimize"), tr("Minimalizuj"));
    m_minimize->setIcon(DrawGlyph(TGlyph::CaptionMinimize, kCaptionGlyph));
    m_maximize = captionButton(QStringLiteral("btnMaximize"), tr("Maksymalizuj"));
    m_close = captionButton(QStringLiteral("btnClose"), tr("Zamknij"));
    m_close->setIcon(DrawGlyph(TGlyph::CaptionClose, kCaptionGlyph));
    connect(m_minimize, &QToolButton::clicked, this, &TTitleBar::MinimizeClicked);
    connect(m_maximize, &QToolButton::clicked, this, &TTitleBar::MaximizeClicked);
    connect(m_close, &QToolButton::clicked, this, &TTitleBar::CloseClicked);
    SetMaximized(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_appButton, 0, Qt::AlignVCenter);
    row->addSpacing(14);
    row->addWidget(m_caption, 1, Qt::AlignVCenter);
    row->addWidget(m_minimize);
    row->addWidget(m_maximize);
    row->addWidget(m_close);
}

QToolButton* TTitleBar::captionButton(const QString& name, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setProperty("captionButton", true);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIconSize(QSize(kCaptionGlyph, kCaptionGlyph));
    button->setFixedSize(kCaptionButtonWidth, kTitleBarHeight - 1);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TTitleBar::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

void TTitleBar::SetAppButtonVisible(bool visible)
{
    m_appButton->setVisible(visible);
}

void TTitleBar::SetCaptionButtonsVisible(bool visible)
{
    for (QToolButton* button : {m_minimize, m_maximize, m_close})
        button->setVisible(visible);
}

void TTitleBar::SetMaximized(bool maximized)
{
    m_maximize->setIcon(
        DrawGlyph(maximized ? TGlyph::CaptionRestore : TGlyph::CaptionMaximize, kCaptionGlyph));
    m_maximize->setToolTip(maximized ? tr("Przywróć") : tr("Maksymalizuj"));
    m_maximize->setAccessibleName(m_maximize->toolTip());
}

void TTitleBar::mousePressEvent(QMouseEvent* event)
{
    QWindow* handle = window()->windowHandle();
    if (event->button() == Qt::LeftButton && handle && !window()->isMaximized())
        handle->startSystemMove();
    QWidget::mousePressEvent(event);
}

void TTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit MaximizeClicked();
    QWidget::mouseDoubleClickEvent(event);
}
