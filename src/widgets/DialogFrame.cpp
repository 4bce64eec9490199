#include "widgets/DialogFrame.h"

#include "widgets/Glyphs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

TDialogFrame::TDialogFrame(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("kinetraDialog"));
    setWindowTitle(title);
    setModal(true);
    setAttribute(Qt::WA_StyledBackground);

    m_caption = new QWidget(this);
    m_caption->setObjectName(QStringLiteral("dialogCaption"));
    m_caption->setAttribute(Qt::WA_StyledBackground);
    m_caption->installEventFilter(this);
    m_title = new QLabel(title, m_caption);
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    auto* close = new QToolButton(m_caption);
    close->setObjectName(QStringLiteral("captionClose"));
    close->setIcon(DrawGlyph(TGlyph::CaptionClose, 28));
    close->setIconSize(QSize(28, 28));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setToolTip(tr("Zamknij"));
    close->setAccessibleName(close->toolTip());
    connect(close, &QToolButton::clicked, this, &TDialogFrame::reject);
    auto* captionRow = new QHBoxLayout(m_caption);
    captionRow->setContentsMargins(14, 4, 4, 4);
    captionRow->addWidget(m_title, 1);
    captionRow->addWidget(close);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(22, 18, 22, 12);
    m_body->setSpacing(10);
    m_buttons = new QHBoxLayout;
    m_buttons->setContentsMargins(22, 8, 22, 16);
    m_buttons->setSpacing(10);
    m_buttons->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    outer->addWidget(m_caption);
    outer->addLayout(m_body, 1);
    outer->addLayout(m_buttons);
    setMinimumWidth(380);
}

QPushButton* TDialogFrame::AddButton(const QString& caption, int result, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttons->addWidget(button);
    if (m_buttons->count() == 2) // the first button after the stretch is the default
        button->setDefault(true);
    return button;
}

QString TDialogFrame::Title() const
{
    return m_title->text();
}

void TDialogFrame::reject()
{
    done(m_rejectResult);
}

void TDialogFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centerOnOwner();
}

bool TDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDialogFrame::centerOnOwner()
{
    adjustSize();
    QRect area;
    if (QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}
