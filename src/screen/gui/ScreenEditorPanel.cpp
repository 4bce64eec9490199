#include "screen/gui/ScreenEditorPanel.h"

#include "screen/gui/SampleDrag.h"
#include "screen/gui/ScreenButton.h"
#include "screen/gui/ScreenImage.h"
#include "screen/gui/ScreenPictures.h"
#include "screen/gui/ScreenText.h"
#include "screen/gui/SizeCtrl.h"

#include "screen/ScreenSamples.h"
#include "widgets/Glyphs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kFrame(0x45, 0x4c, 0x55);

// The small picture of the button sample: a play triangle in a ring.
QPixmap sampleButtonPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4a, 0x9f, 0xd8), 1.5));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x9f, 0xd8));
    const QPointF play[] = {{6, 4.5}, {12, 8}, {6, 11.5}};
    p.drawPolygon(play, 3);
    return picture;
}

QToolButton* captionButton(TGlyph glyph, const QString& name, const char* objectName)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    // The frame's light glyphs, inked for this light caption.
    QPixmap picture = DrawGlyph(glyph, 16);
    QPainter ink(&picture);
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(picture.rect(), kInk);
    ink.end();
    button->setIcon(picture);
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* inkLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInk);
    label->setPalette(palette);
    return label;
}

const char* const kHelp = QT_TRANSLATE_NOOP(
    "TScreenEditorPanel",
    "<b>POMOC</b><br>Klik zaznacza element, Shift lub Ctrl dodaje go do zaznaczonych. "
    "Przeciągnij element, aby go przesunąć, a uchwyt, aby zmienić rozmiar (siatka 10 px, "
    "strzałki: krok siatki). Prawy przycisk myszy: „Właściwości” i „Usuń”.");

} // namespace

TScreenEditorPanel::TScreenEditorPanel(QWidget* screenPanel) : QFrame(screenPanel)
{
    setObjectName(QStringLiteral("pnlEditor"));
    setAccessibleName(tr("Edytor ekranu"));
    SetControlTag(this, 1);
    // A sub-window, so the corner grip sizes this panel and not the main window.
    setWindowFlags(Qt::SubWindow);
    setMinimumSize(180, kEditorPanelHeight);
    resize(kEditorPanelWidth, kEditorPanelHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(buildCaption());
    layout->addWidget(buildBody(), 1);
    hide();

    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this,
            [this] { m_clock->Refresh(QDateTime::currentDateTime()); });
    m_clockTimer.start();
}

QWidget* TScreenEditorPanel::buildCaption()
{
    m_caption = new QWidget;
    m_caption->setObjectName(QStringLiteral("pnlEditorCaption"));
    m_caption->setCursor(Qt::SizeAllCursor);
    m_caption->installEventFilter(this);
    auto* row = new QHBoxLayout(m_caption);
    row->setContentsMargins(8, 4, 4, 4);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    QLabel* title = inkLabel(tr("Edytor ekranu"), "lblEditorTitle");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lines->addWidget(title);
    QLabel* hint = inkLabel(tr("Przeciągnij i upuść potrzebne elementy"), "lblEditorHint");
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    hint->setWordWrap(true);
    lines->addWidget(hint);
    row->addLayout(lines, 1);
    m_minimise = captionButton(TGlyph::CaptionMinimize, tr("Minimalizuj"), "btMinimize");
    connect(m_minimise, &QToolButton::clicked, this, [this] { SetMinimised(!m_minimised); });
    row->addWidget(m_minimise, 0, Qt::AlignTop);
    QToolButton* close = captionButton(TGlyph::CaptionClose, tr("Zamknij"), "btCloseEditor");
    connect(close, &QToolButton::clicked, this, &TScreenEditorPanel::CloseRequested);
    row->addWidget(close, 0, Qt::AlignTop);
    return m_caption;
}

QWidget* TScreenEditorPanel::buildBody()
{
    m_body = new QWidget;
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(8, 6, 8, 4);
    column->setSpacing(5);

    auto* button = new TScreenButton(SampleElement(TScreenElementKind::Button), m_body);
    button->SetIcon(sampleButtonPicture());
    column->addWidget(addSample(TScreenElementKind::Button, button, "newAdvGlowButton"), 0,
                      Qt::AlignHCenter);

    auto* text = new TScreenText(SampleElement(TScreenElementKind::Text), m_body);
    text->setAlignment(Qt::AlignCenter);
    // Window text on this white panel is the panel's ink, not the dark screen's.
    QPalette ink = text->palette();
    ink.setColor(QPalette::WindowText, kInk);
    text->setPalette(ink);
    column->addWidget(addSample(TScreenElementKind::Text, text, "newLabel"), 0, Qt::AlignHCenter);

    m_clock = new TScreenClock(SampleElement(TScreenElementKind::Clock), m_body);
    m_clock->setAlignment(Qt::AlignCenter);
    column->addWidget(addSample(TScreenElementKind::Clock, m_clock, "newDateLabel"), 0,
                      Qt::AlignHCenter);

    auto* image = new TScreenImage(SampleElement(TScreenElementKind::Image), m_body);
    image->SetPicture(ImagePlaceholder());
    column->addWidget(addSample(TScreenElementKind::Image, image, "newImage"), 0, Qt::AlignHCenter);

    QLabel* help = inkLabel(tr(kHelp), "lblHelp");
    help->setWordWrap(true);
    help->setTextFormat(Qt::RichText);
    QFont small = help->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    help->setFont(small);
    column->addWidget(help, 1);

    auto* bottom = new QHBoxLayout;
    auto* close = new QPushButton(tr("Zamknij"));
    close->setObjectName(QStringLiteral("AdvGlassButton1"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, &TScreenEditorPanel::CloseRequested);
    bottom->addWidget(close, 1);
    auto* grip = new QSizeGrip(this);
    grip->setAccessibleName(tr("Zmień rozmiar"));
    bottom->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    column->addLayout(bottom);
    return m_body;
}

QWidget* TScreenEditorPanel::addSample(TScreenElementKind kind, QWidget* sample, const char* name)
{
    const TScreenElement look = SampleElement(kind);
    sample->setObjectName(QLatin1String(name));
    sample->setFixedSize(look.Width, look.Height);
    sample->setToolTip(tr("Przeciągnij na ekran"));
    sample->setFocusPolicy(Qt::NoFocus);
    m_samples[int(kind)] = sample;
    m_drags[int(kind)] = new TSampleDrag(sample, kind);
    return sample;
}

QWidget* TScreenEditorPanel::Sample(TScreenElementKind kind) const
{
    return m_samples[int(kind)];
}

TSampleDrag* TScreenEditorPanel::SampleDrag(TScreenElementKind kind) const
{
    return m_drags[int(kind)];
}

void TScreenEditorPanel::SetMinimised(bool minimised)
{
    if (minimised == m_minimised)
        return;
    m_minimised = minimised;
    if (minimised)
        m_restoredHeight = height();
    m_body->setVisible(!minimised);
    setMinimumHeight(minimised ? 0 : kEditorPanelHeight);
    const QString name = minimised ? tr("Przywróć") : tr("Minimalizuj");
    m_minimise->setAccessibleName(name);
    m_minimise->setToolTip(name);
    resize(width(), minimised ? m_caption->sizeHint().height() + 2 : m_restoredHeight);
}

// The caption moves the panel, which stays inside the screen panel.
bool TScreenEditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != m_caption || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                                 type != QEvent::MouseButtonRelease))
        return QFrame::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grabOffset = mouse->globalPosition().toPoint() - pos();
        raise();
        return true;
    }
    if (type == QEvent::MouseMove && m_dragging && parentWidget()) {
        const QPoint wanted = mouse->globalPosition().toPoint() - m_grabOffset;
        const QSize room = parentWidget()->size() - size();
        move(std::clamp(wanted.x(), 0, std::max(room.width(), 0)),
             std::clamp(wanted.y(), 0, std::max(room.height(), 0)));
        return true;
    }
    if (type == QEvent::MouseButtonRelease)
        m_dragging = false;
    return QFrame::eventFilter(watched, event);
}

void TScreenEditorPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(0, 0, width(), m_caption->height() + 1), QColor(0xee, 0xf1, 0xf5));
    p.setPen(kFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
