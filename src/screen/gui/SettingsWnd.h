#pragma once
// The settings window "Opcje" (TwndSettings, form "wndSettings"): the monitors of the work
// screen and the two images with the interface's language, the effects library, the Art-Net output,
// the settings password and the hiding of the control buttons, the channel map and the timecode a
// show follows. It reads everything when it opens; "OK" writes the store (and "effects.xml" and
// "channels.xml" when they changed), "Anuluj" and Escape discard every change. The section editor
// is handed in, so this window needs no editor code of its own.

#include "scenario/ChannelMap.h"
#include "screen/EffectsListEdit.h"
#include "screen/SettingsForm.h"
#include "screen/gui/SettingsPage.h"
#include "widgets/DialogFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class TChannelMapPage;
class TChaseSettingsPage;
class TMemRegistry;

// Runs the section editor on an effect (always with the duration field); true on its OK, the
// effect then holding the result.
using TEffectEditor = std::function<bool(TTimeLineSection& effect)>;

class TwndSettings : public TDialogFrame
{
    Q_OBJECT
public:
    TwndSettings(QWidget* parent, TMemRegistry& store, const QString& effectsFileName,
                 TEffectEditor editEffect, TPasswordHasher hasher = {},
                 const QString& channelMapFileName = DefaultChannelMapFile(),
                 std::vector<ISettingsPage*> extraPages = {});
    ~TwndSettings() override;

    // The form as the controls show it now.
    TSettingsForm Form() const;
    bool Changed() const { return m_changed; }

private:
    QWidget* buildDisplayPage();
    QWidget* buildEffectsPage();
    QWidget* buildArtNetPage();
    QGroupBox* buildInstallationGroup(QWidget* page);
    QGroupBox* buildEmergencyGroup(QWidget* page);
    QWidget* buildSecurityPage();
    QButtonGroup* addMonitorGroup(QWidget* page, const QString& caption, const QString& name,
                                  TMonitorGroup group);
    void addTab(QWidget* pager, QButtonGroup* group, const QString& caption, const QString& name);
    void showPage(int index);
    void showForm(const TSettingsForm& form);
    void showMonitors(const TMonitorChoice& choice);
    void fillEffects(int selected);
    int selectedEffect() const;

    void MonitorGroupClick(TMonitorGroup group);
    void btDodajClick();
    void btEdytujClick();
    void btUsunClick();
    void btOkClick();

    TEffectEditor m_editEffect;
    TMemRegistry& m_store;
    TSettingsEdit m_edit;
    TEffectsListEdit m_effects;
    bool m_changed = false;

    std::vector<ISettingsPage*> m_extraPages; // after the window's own six
    std::vector<QPushButton*> m_tabs;
    QStackedWidget* m_pages = nullptr;
    TChannelMapPage* m_channels = nullptr;
    std::array<QButtonGroup*, 3> m_monitorGroups{};
    QTreeWidget* m_lvEfekty = nullptr;
    std::array<QPushButton*, 3> m_effectButtons{};
    QGroupBox* m_gbArtNetEnabled = nullptr;
    QComboBox* m_cbArtNetUniverse = nullptr;
    QSpinBox* m_seFrequency = nullptr;
    QLineEdit* m_edArtnetMask = nullptr;
    QComboBox* m_cbProtocol = nullptr;
    QLineEdit* m_edBindAddress = nullptr;
    QLineEdit* m_edDestinations = nullptr;
    QLineEdit* m_edSacnUniverse = nullptr;
    QLineEdit* m_edSacnPriority = nullptr;
    QCheckBox* m_cbDiscovery = nullptr;
    QGroupBox* m_gbEmergencyTrigger = nullptr;
    QSpinBox* m_seEmergencyUniverse = nullptr;
    QSpinBox* m_seEmergencyChannel = nullptr;
    QLineEdit* m_edPassword = nullptr;
    QCheckBox* m_cbHideCloseButton = nullptr;
    QComboBox* m_cbLanguage = nullptr;
    TChaseSettingsPage* m_chasePage = nullptr;
    QPushButton* m_btOk = nullptr;
    QLabel* m_okHint = nullptr;
};

// Opens the window modally over owner on the library of the application data folder; true
// when it was closed with "OK".
bool ShowSettings(QWidget* owner, TMemRegistry& store, TEffectEditor editEffect,
                  std::vector<ISettingsPage*> extraPages = {});
