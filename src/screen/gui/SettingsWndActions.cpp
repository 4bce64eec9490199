// The settings window's handlers: showing and reading the form, the monitor rule, the
// effects list and "OK".
#include "screen/gui/SettingsWnd.h"

#include "core/Messages.h"
#include "core/Paths.h"
#include "scenario/EffectsLibrary.h"
#include "screen/gui/ChannelMapPage.h"
#include "screen/gui/ChaseSettingsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kArtNetPage = 2;
constexpr int kChannelsPage = 4;
constexpr int kTimecodePage = 5;

// kNoMonitor clears the group, which an exclusive group does not allow by itself.
void selectMonitor(QButtonGroup& group, int monitor)
{
    const QSignalBlocker silent(&group);
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(group.id(button) == monitor);
    group.setExclusive(true);
}

} // namespace

void TwndSettings::showForm(const TSettingsForm& form)
{
    m_edPassword->setText(form.Password);
    showMonitors(form.Monitors);
    m_cbHideCloseButton->setChecked(form.HideCloseButton);
    m_gbArtNetEnabled->setChecked(form.ArtNetEnabled);
    m_cbArtNetUniverse->setCurrentIndex(form.Universe);
    m_seFrequency->setValue(form.Frequency);
    m_edArtnetMask->setText(form.Mask);
    m_cbProtocol->setCurrentIndex(std::max<qsizetype>(kProtocolTexts.indexOf(form.Protocol), 0));
    m_edBindAddress->setText(form.BindAddress);
    m_edDestinations->setText(form.Destinations);
    m_edSacnUniverse->setText(form.SacnUniverse);
    m_edSacnPriority->setText(form.SacnPriority);
    m_cbDiscovery->setChecked(form.Discovery);
    m_gbEmergencyTrigger->setChecked(form.EmergencyTrigger);
    m_seEmergencyUniverse->setValue(form.EmergencyUniverse);
    m_seEmergencyChannel->setValue(form.EmergencyChannel);
    m_cbLanguage->setCurrentIndex(m_cbLanguage->findData(int(form.Language)));
}

void TwndSettings::showMonitors(const TMonitorChoice& choice)
{
    selectMonitor(*m_monitorGroups[0], choice.MainScreen);
    selectMonitor(*m_monitorGroups[1], choice.LeftImage);
    selectMonitor(*m_monitorGroups[2], choice.RightImage);
}

TSettingsForm TwndSettings::Form() const
{
    TSettingsForm form;
    form.Password = m_edPassword->text();
    form.Monitors = {m_monitorGroups[0]->checkedId(), m_monitorGroups[1]->checkedId(),
                     m_monitorGroups[2]->checkedId()};
    form.HideCloseButton = m_cbHideCloseButton->isChecked();
    form.ArtNetEnabled = m_gbArtNetEnabled->isChecked();
    form.Universe = m_cbArtNetUniverse->currentIndex();
    form.Frequency = m_seFrequency->value();
    form.Mask = m_edArtnetMask->text();
    form.Protocol = m_cbProtocol->currentText();
    form.BindAddress = m_edBindAddress->text();
    form.Destinations = m_edDestinations->text();
    form.SacnUniverse = m_edSacnUniverse->text();
    form.SacnPriority = m_edSacnPriority->text();
    form.Discovery = m_cbDiscovery->isChecked();
    form.EmergencyTrigger = m_gbEmergencyTrigger->isChecked();
    form.EmergencyUniverse = m_seEmergencyUniverse->value();
    form.EmergencyChannel = m_seEmergencyChannel->value();
    form.Language = TLanguage(m_cbLanguage->currentData().toInt());
    return form;
}

void TwndSettings::MonitorGroupClick(TMonitorGroup group)
{
    m_changed = true;
    showMonitors(ApplyMonitorClick(Form().Monitors, group));
    m_okHint->show();
}

void TwndSettings::fillEffects(int selected)
{
    m_lvEfekty->clear();
    for (const TTimeLineSection& effect : m_effects.Effects())
        new QTreeWidgetItem(m_lvEfekty, {effect.EfectName, EffectListInfo(effect)});
    if (selected >= 0 && selected < m_lvEfekty->topLevelItemCount())
        m_lvEfekty->setCurrentItem(m_lvEfekty->topLevelItem(selected));
}

int TwndSettings::selectedEffect() const
{
    const QList<QTreeWidgetItem*> items = m_lvEfekty->selectedItems();
    return items.isEmpty() ? -1 : m_lvEfekty->indexOfTopLevelItem(items.constFirst());
}

void TwndSettings::btDodajClick()
{
    TTimeLineSection effect = NewLibraryEffect();
    if (m_effects.ReadOnly() || !m_editEffect || !m_editEffect(effect))
        return;
    m_effects.Add(effect);
    fillEffects(int(m_effects.Effects().size()) - 1);
}

void TwndSettings::btEdytujClick()
{
    const int index = selectedEffect();
    if (index < 0 || m_effects.ReadOnly() || !m_editEffect)
        return;
    TTimeLineSection effect = m_effects.Effects()[size_t(index)];
    if (!m_editEffect(effect))
        return;
    m_effects.Replace(size_t(index), effect);
    fillEffects(index);
}

void TwndSettings::btUsunClick()
{
    const int index = selectedEffect();
    if (index < 0 || m_effects.ReadOnly())
        return;
    if (AskYesNoBox(DeleteEffectQuestion(m_effects.Effects()[size_t(index)])) != drYes)
        return;
    m_effects.Remove(size_t(index));
    fillEffects(std::min(index, int(m_effects.Effects().size()) - 1));
}

void TwndSettings::btOkClick()
{
    if (!m_channels->Check()) {
        showPage(kChannelsPage);
        return;
    }
    const TChaseSettingsForm chase = m_chasePage->Form();
    if (!CheckChaseSettingsForm(chase)) {
        showPage(kTimecodePage);
        m_chasePage->FocusLtcFile();
        return;
    }
    for (size_t i = 0; i < m_extraPages.size(); ++i) {
        if (!m_extraPages[i]->Check()) {
            showPage(int(std::size(m_tabs) - m_extraPages.size() + i));
            return;
        }
    }
    if (!m_edit.Confirm(Form())) {
        showPage(kArtNetPage);
        m_edArtnetMask->setFocus();
        m_edArtnetMask->selectAll();
        return;
    }
    WriteChaseSettingsForm(m_store, chase);
    for (ISettingsPage* page : m_extraPages)
        page->Save();
    m_effects.Save(); // a failure is reported; the window closes all the same
    m_channels->Save();
    m_changed = false;
    m_okHint->hide();
    done(drOk);
}

bool ShowSettings(QWidget* owner, TMemRegistry& store, TEffectEditor editEffect,
                  std::vector<ISettingsPage*> extraPages)
{
    TwndSettings window(owner, store, GetAppDataFolder(true) + QStringLiteral("effects.xml"),
                        std::move(editEffect), {}, DefaultChannelMapFile(), std::move(extraPages));
    return window.exec() == drOk;
}
