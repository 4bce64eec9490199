/*
 * Builds the form for following an external timecode and moves its values between the widgets and
 * TChaseSettingsForm. ShowForm fills the widgets, Form reads them back, and nothing is stored here
 * in between. The source travels as a plain index, so the combo box, kSourceTexts and
 * kChaseSources must keep the same order. That index also decides which of the two LTC fields is
 * enabled.
 */
#include "screen/gui/ChaseSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// In the order of kChaseSources.
const char* const kSourceTexts[] = {
    QT_TRANSLATE_NOOP("TChaseSettingsPage", "Wyłączone (własny zegar filmu)"),
    "Art-Net (ArtTimeCode)", QT_TRANSLATE_NOOP("TChaseSettingsPage", "LTC z pliku WAV"),
    QT_TRANSLATE_NOOP("TChaseSettingsPage", "LTC z serwera dźwięku")};

// Returns the field with its own type, so a widget can be created, named and assigned in one
// expression.
template <class Field> Field* named(Field* field, const QString& objectName, const QString& name)
{
    field->setObjectName(objectName);
    field->setAccessibleName(name);
    return field;
}

// The range also clamps setValue: a number outside low..high passed to ShowForm comes back from
// Form as the nearest limit.
QSpinBox* msField(QWidget* parent, const QString& objectName, const QString& name, int low,
                  int high)
{
    auto* field = named(new QSpinBox(parent), objectName, name);
    field->setRange(low, high);
    field->setSingleStep(100);
    return field;
}

} // namespace

TChaseSettingsPage::TChaseSettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pgTimecode"));
    auto* layout = new QVBoxLayout(this);
    auto* group = named(new QGroupBox(tr("Podążanie za timecode kina"), this),
                        QStringLiteral("gbChase"), tr("Podążanie za timecode kina"));
    m_cbSource =
        named(new QComboBox(group), QStringLiteral("cbChaseSource"), tr("Źródło timecode:"));
    // The item's position is the index that the form carries as Source.
    for (const char* text : kSourceTexts)
        m_cbSource->addItem(tr(text));
    m_edLtcFile = named(new QLineEdit(group), QStringLiteral("edLtcFile"), tr("Plik LTC (WAV):"));
    m_edLtcFile->setPlaceholderText(tr("ścieżka pliku WAV z timecode LTC"));
    m_edLtcDevice =
        named(new QLineEdit(group), QStringLiteral("edLtcDevice"), tr("Źródło dźwięku LTC:"));
    m_edLtcDevice->setPlaceholderText(tr("domyślne źródło serwera dźwięku"));
    m_seFreewheel =
        msField(group, QStringLiteral("seFreewheel"), tr("Czas podtrzymania po zaniku [msec]:"),
                kMinFreewheel, kMaxFreewheel);
    m_seJumpThreshold = msField(group, QStringLiteral("seJumpThreshold"), tr("Próg skoku [msec]:"),
                                kMinJumpThreshold, kMaxJumpThreshold);

    auto* fields = new QFormLayout(group);
    for (QWidget* field : std::initializer_list<QWidget*>{m_cbSource, m_edLtcFile, m_edLtcDevice,
                                                          m_seFreewheel, m_seJumpThreshold}) {
        // The label repeats the accessible name, so the visible text and the one a screen reader
        // speaks cannot drift apart.
        auto* label = new QLabel(field->accessibleName(), group);
        label->setBuddy(field);
        fields->addRow(label, field);
    }
    auto* note = new QLabel(tr("Film czeka z urządzeniami w spoczynku, aż timecode "
                               "wejdzie w czas filmu (TimecodeStart scenariusza to "
                               "czas filmu 0)."),
                            this);
    note->setWordWrap(true);
    m_chTimecodeOut =
        named(new QCheckBox(tr("Wysyłaj timecode Art-Net czasu filmu"), this),
              QStringLiteral("chTimecodeOut"), tr("Wysyłaj timecode Art-Net czasu filmu"));
    m_chTimecodeOut->setToolTip(tr("W czasie pokazu ArtTimeCode idzie do adresów wyjścia "
                                   "Art-Net, by konsole i inne komputery podążały za filmem."));
    layout->addWidget(group);
    layout->addWidget(note);
    layout->addWidget(m_chTimecodeOut);
    layout->addStretch(1);
    // Connected after the list is filled, so the first addItem, which selects index 0, does not
    // reach enableSourceFields.
    connect(m_cbSource, &QComboBox::currentIndexChanged, this,
            [this](int index) { enableSourceFields(index); });
}

// The file and the device belong to their own LTC source only.
void TChaseSettingsPage::enableSourceFields(int source)
{
    // value() yields an empty entry for an index outside the list, such as -1 for no selection,
    // and both fields are then disabled.
    m_edLtcFile->setEnabled(kChaseSources.value(source) == QLatin1String("ltc-file"));
    m_edLtcDevice->setEnabled(kChaseSources.value(source) == QLatin1String("ltc"));
}

void TChaseSettingsPage::ShowForm(const TChaseSettingsForm& form)
{
    m_cbSource->setCurrentIndex(form.Source);
    m_edLtcFile->setText(form.LtcFile);
    m_edLtcDevice->setText(form.LtcDevice);
    // Called directly because setCurrentIndex emits nothing when the index stays the same, for
    // instance 0 on a fresh page.
    enableSourceFields(form.Source);
    m_seFreewheel->setValue(form.FreewheelTime);
    m_seJumpThreshold->setValue(form.JumpThreshold);
    m_chTimecodeOut->setChecked(form.TimecodeOut);
}

TChaseSettingsForm TChaseSettingsPage::Form() const
{
    // The values are matched by position, and this order differs from the one on screen: the
    // device comes after both times. The two times are both integers, so swapping them would still
    // compile. Text of a disabled field is returned as well, so changing the source does not lose
    // it.
    return {m_cbSource->currentIndex(), m_edLtcFile->text(),   m_seFreewheel->value(),
            m_seJumpThreshold->value(), m_edLtcDevice->text(), m_chTimecodeOut->isChecked()};
}

void TChaseSettingsPage::FocusLtcFile()
{
    // A disabled field does not take the focus, so this works while the LTC file is the chosen
    // source.
    m_edLtcFile->setFocus();
}
