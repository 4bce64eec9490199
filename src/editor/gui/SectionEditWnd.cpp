#include "editor/gui/SectionEditWnd.h"

#include "editor/LooseNumber.h"
#include "editor/TimeText.h"
#include "editor/gui/PictureFileDialog.h"
#include "editor/gui/SectionCurveView.h"
#include "scenario/ChannelLabel.h"
#include "widgets/FormPlacement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("wndSectionEdit");

// Caption and accessible name of a control: the label without its colon.
void name(QWidget* widget, const char* objectName, const QString& caption)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    QString accessible = caption;
    if (accessible.endsWith(u':'))
        accessible.chop(1);
    widget->setAccessibleName(accessible);
}

QPushButton* button(const QString& caption, const char* objectName, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    name(result, objectName, caption);
    result->setAutoDefault(false);
    return result;
}

} // namespace

TwndSectionEdit::TwndSectionEdit(const TTimeLineSection& section, TSectionEditMode mode,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_state(section, mode), m_result(section), m_pickPicture(AskPictureFile)
{
    setObjectName(kFormName);
    setWindowTitle(tr("Edycja efektu"));
    setMinimumSize(444, 444);
    resize(914, 551);
    buildControls();
    fill(m_state.Working());
    restorePlacement();
}

void TwndSectionEdit::buildControls()
{
    // The fields scroll rather than squeeze when the window is made as small as it may be.
    auto* fields = new QWidget;
    auto* side = new QVBoxLayout(fields);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(buildEffectPanel());
    side->addWidget(buildOutputPanel());
    side->addWidget(buildPointPanel());
    side->addStretch(1);
    auto* sideScroll = new QScrollArea(this);
    sideScroll->setObjectName(QStringLiteral("scrFields"));
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setWidget(fields);
    sideScroll->setMinimumWidth(fields->sizeHint().width() +
                                sideScroll->verticalScrollBar()->sizeHint().width());

    auto* body = new QHBoxLayout;
    body->addWidget(sideScroll);
    body->addWidget(buildDrawing(), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = button(tr("Ok"), "Button1", this);
    QPushButton* cancel = button(tr("Anuluj"), "Button2", this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &TwndSectionEdit::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
}

QWidget* TwndSectionEdit::buildEffectPanel()
{
    auto* panel = new QGroupBox(tr("Efekt"), this);
    panel->setObjectName(QStringLiteral("pnlEffect"));
    auto* form = new QFormLayout(panel);

    m_edName = new QLineEdit(panel);
    name(m_edName, "edName", tr("Nazwa:"));
    form->addRow(tr("Nazwa:"), m_edName);

    auto* picture = new QWidget(panel);
    auto* pictureRow = new QHBoxLayout(picture);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    m_edImageFileName = new QLineEdit(picture);
    name(m_edImageFileName, "edImageFileName", tr("Grafika:"));
    auto* browse = new QToolButton(picture);
    browse->setText(QStringLiteral("…"));
    browse->setToolTip(tr("Wybierz plik grafiki"));
    name(browse, "btImageFileName", browse->toolTip());
    pictureRow->addWidget(m_edImageFileName, 1);
    pictureRow->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, &TwndSectionEdit::edImageFileNameClick);
    form->addRow(tr("Grafika:"), picture);

    m_edStart = new QLineEdit(panel);
    name(m_edStart, "edStart", tr("Początek:"));
    m_edStart->setToolTip(tr("gg:mm:ss.mmm albo sekundy"));
    form->addRow(tr("Początek:"), m_edStart);
    connect(m_edStart, &QLineEdit::editingFinished, this, &TwndSectionEdit::edStartValueValidate);

    m_edTime = new QLineEdit(panel);
    name(m_edTime, "edTime", tr("Czas trwania (sek):"));
    m_lblTime = new QLabel(tr("Czas trwania (sek):"), panel);
    form->addRow(m_lblTime, m_edTime);
    connect(m_edTime, &QLineEdit::editingFinished, this, &TwndSectionEdit::edTimeValueValidate);

    m_cbStretch = new QComboBox(panel);
    m_cbStretch->addItems({tr("Rozciągaj"), tr("Kopiuj")});
    name(m_cbStretch, "cbStretch", tr("Zmiana szerokości:"));
    form->addRow(tr("Zmiana szerokości:"), m_cbStretch);
    return panel;
}

QWidget* TwndSectionEdit::buildOutputPanel()
{
    auto* panel = new QGroupBox(tr("Sterowanie"), this);
    panel->setObjectName(QStringLiteral("pnlOutput"));
    auto* form = new QFormLayout(panel);

    m_cbType = new QComboBox(panel);
    m_cbType->addItem(QStringLiteral("DMX"));
    name(m_cbType, "cbType", tr("Rodzaj sterowania:"));
    form->addRow(tr("Rodzaj sterowania:"), m_cbType);

    m_seChannel = new QSpinBox(panel);
    m_seChannel->setRange(1, TSectionEditState::MaxChannel(1));
    name(m_seChannel, "seChannel", tr("Kanał:"));
    form->addRow(tr("Kanał:"), m_seChannel);
    m_lblChannelName = new QLabel(panel);
    m_lblChannelName->setObjectName(QStringLiteral("lblChannelName"));
    m_lblChannelName->setTextFormat(Qt::PlainText);
    m_lblChannelName->hide();
    form->addRow(QString(), m_lblChannelName);
    connect(m_seChannel, &QSpinBox::valueChanged, this, &TwndSectionEdit::showChannelName);

    m_seChannelWidth = new QSpinBox(panel);
    m_seChannelWidth->setRange(TSectionEditState::kMinChannelWidth,
                               TSectionEditState::kMaxChannelWidth);
    name(m_seChannelWidth, "seChannelWidth", tr("Szerokość:"));
    form->addRow(tr("Szerokość:"), m_seChannelWidth);
    connect(m_seChannelWidth, &QSpinBox::valueChanged, this,
            &TwndSectionEdit::seChannelWidthChange);
    return panel;
}

QWidget* TwndSectionEdit::buildPointPanel()
{
    auto* panel = new QGroupBox(tr("Punkt"), this);
    panel->setObjectName(QStringLiteral("pnlPoint"));
    auto* form = new QFormLayout(panel);

    m_edPosition = new QLineEdit(panel);
    name(m_edPosition, "edPosition", tr("Czas (sek):"));
    form->addRow(tr("Czas (sek):"), m_edPosition);
    connect(m_edPosition, &QLineEdit::editingFinished, this,
            &TwndSectionEdit::edPositionValueValidate);

    m_edValue = new QLineEdit(panel);
    name(m_edValue, "edValue", tr("Wartość:"));
    form->addRow(tr("Wartość:"), m_edValue);
    connect(m_edValue, &QLineEdit::editingFinished, this, &TwndSectionEdit::edValueValueValidate);

    m_button3 = button(tr("Usuń punkt"), "Button3", panel);
    form->addRow(m_button3);
    connect(m_button3, &QPushButton::clicked, this, &TwndSectionEdit::Button3Click);

    for (QWidget* field :
         std::initializer_list<QWidget*>{m_edName, m_edImageFileName, m_edStart, m_edTime,
                                         m_seChannel, m_seChannelWidth, m_edPosition, m_edValue})
        field->installEventFilter(this);
    return panel;
}

QWidget* TwndSectionEdit::buildDrawing()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("AdvScrollBox1"));
    scroll->setWidgetResizable(true);
    auto* pnlPaint = new QWidget;
    pnlPaint->setObjectName(QStringLiteral("pnlPaint"));
    auto* layout = new QVBoxLayout(pnlPaint);
    layout->setContentsMargins(0, 0, 0, 0);
    m_paintBox = new TSectionCurveView(m_state, pnlPaint);
    m_paintBox->SetChangeHandler([this] { pointsChanged(); });
    layout->addWidget(m_paintBox);
    scroll->setWidget(pnlPaint);
    return scroll;
}

void TwndSectionEdit::fill(const TTimeLineSection& section)
{
    // Filling is not an edit: the width handler would rescale every stored value.
    const QSignalBlocker blockWidth(m_seChannelWidth);
    m_edName->setText(section.EfectName);
    if (section.OutputType >= 0 && section.OutputType < m_cbType->count())
        m_cbType->setCurrentIndex(section.OutputType);
    m_seChannelWidth->setValue(section.DmxChannelWidth);
    m_seChannel->setMaximum(TSectionEditState::MaxChannel(m_seChannelWidth->value()));
    m_seChannel->setValue(section.DmxChannel);
    m_edImageFileName->setText(section.ImageFileName);
    if (section.StretchMode >= 0 && section.StretchMode < m_cbStretch->count())
        m_cbStretch->setCurrentIndex(section.StretchMode);
    m_edTime->setText(FormatDecimalSeconds(m_state.Length()));
    m_edStart->setText(FormatTimeText(m_state.Start()));
    const bool newMode = m_state.Mode() == TSectionEditMode::New;
    m_edTime->setVisible(newMode);
    m_lblTime->setVisible(newMode);
    pointsChanged();
}

void TwndSectionEdit::restorePlacement()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(), size());
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
    if (TMemRegistry* store = GetMemRegistry())
        RestoreFormPlacement(*this, kFormName, *store, kFormName);
}

void TwndSectionEdit::done(int result)
{
    if (TMemRegistry* store = GetMemRegistry())
        StoreFormPlacement(*this, kFormName, *store, kFormName);
    QDialog::done(result);
}

bool TwndSectionEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a text or number field moves on to the next field, which also runs the
    // field's check; it never closes the dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TwndSectionEdit::SetChannelMap(const TChannelMap* map)
{
    m_channelMap = map;
    showChannelName();
}

// The map's name of the channel, under its number and in its accessible description.
void TwndSectionEdit::showChannelName()
{
    const QString name = ChannelName(m_channelMap, m_seChannel->value());
    m_lblChannelName->setText(name);
    m_lblChannelName->setVisible(!name.isEmpty());
    m_seChannel->setAccessibleDescription(name);
}

bool EditSection(TTimeLineSection& section, TSectionEditMode mode, const TChannelMap* map)
{
    TwndSectionEdit dialog(section, mode);
    dialog.SetChannelMap(map);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    section = dialog.Result();
    return true;
}
