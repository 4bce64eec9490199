// The settings window's construction: the pager with its six pages (and those added from
// above) and the bottom bar.
#include "screen/gui/SettingsWnd.h"

#include "core/Messages.h"
#include "screen/gui/ChannelMapPage.h"
#include "screen/gui/ChaseSettingsPage.h"
#include "widgets/Theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 773;
constexpr int kClientHeight = 411;
constexpr int kTabWidth = 130;

const char* const kPageCaptions[] = {QT_TRANSLATE_NOOP("TwndSettings", "Wyświetlanie"),
                                     QT_TRANSLATE_NOOP("TwndSettings", "Biblioteka efektów"),
                                     "Art-Net",
                                     QT_TRANSLATE_NOOP("TwndSettings", "Zabezpieczenia"),
                                     QT_TRANSLATE_NOOP("TwndSettings", "Kanały"),
                                     "Timecode"};
const char* const kPageNames[] = {"tabWyswietlanie", "tabBibliotekaEfektow",
                                  "tabArtNet",       "tabZabezpieczenia",
                                  "tabKanaly",       "tabTimecode"};

// The frame of the Art-Net fields, with its check box in the caption. A checkable QGroupBox
// disables its children whenever they are added or polished while it is unticked; here the
// box only says whether output is on and the fields stay editable.
class TCheckedFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void childEvent(QChildEvent*) override {}
};

QLabel* fieldLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A text field of the network group, named for screen readers as its label reads.
QLineEdit* networkField(QWidget* group, const char* objectName, const QString& label,
                        const QString& placeholder)
{
    auto* field = new QLineEdit(group);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setAccessibleName(label);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace

TwndSettings::TwndSettings(QWidget* parent, TMemRegistry& store, const QString& effectsFileName,
                           TEffectEditor editEffect, TPasswordHasher hasher,
                           const QString& channelMapFileName,
                           std::vector<ISettingsPage*> extraPages)
    : TDialogFrame(parent, tr("Opcje")), m_editEffect(std::move(editEffect)), m_store(store),
      m_edit(store, std::move(hasher)), m_effects(effectsFileName),
      m_extraPages(std::move(extraPages))
{
    setObjectName(QStringLiteral("wndSettings"));
    SetRejectResult(drCancel);
    setStyleSheet(
        QStringLiteral("QPushButton[settingsTab=\"true\"] { padding: 6px 4px; }"
                       "QPushButton[settingsTab=\"true\"]:checked { background: %1; }"
                       "QLabel#lblOkHint { color: %1; font-style: italic; padding: 0 8px; }"
                       "QGroupBox::indicator { width: 14px; height: 14px; border-radius: 3px;"
                       " border: 1px solid %2; background: %3; }"
                       "QGroupBox::indicator:checked { background: %1; border-color: %1; }")
            .arg(Theme::kAccent.name(), Theme::kMutedText.name(), Theme::kPanel.name()));

    auto* pager = new QWidget(this);
    pager->setObjectName(QStringLiteral("pgSettings"));
    auto* tabs = new QVBoxLayout;
    tabs->setSpacing(4);
    m_pages = new QStackedWidget(pager);
    m_pages->addWidget(buildDisplayPage());
    m_pages->addWidget(buildEffectsPage());
    m_pages->addWidget(buildArtNetPage());
    m_pages->addWidget(buildSecurityPage());
    m_channels = new TChannelMapPage(channelMapFileName);
    m_pages->addWidget(m_channels);
    m_chasePage = new TChaseSettingsPage;
    m_pages->addWidget(m_chasePage);
    // One tab is always down; a tab pressed, clicked or toggled by its accessible action turns
    // its page.
    auto* tabGroup = new QButtonGroup(pager);
    for (size_t i = 0; i < std::size(kPageCaptions); ++i)
        addTab(pager, tabGroup, tr(kPageCaptions[i]), QLatin1String(kPageNames[i]));
    for (ISettingsPage* page : m_extraPages) {
        m_pages->addWidget(page->CreateWidget());
        addTab(pager, tabGroup, page->Caption(), page->ObjectName());
    }
    for (QPushButton* tab : m_tabs)
        tabs->addWidget(tab);
    connect(tabGroup, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            showPage(i);
    });
    tabs->addStretch(1);
    auto* row = new QHBoxLayout(pager);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(tabs);
    row->addWidget(m_pages, 1);
    BodyLayout()->addWidget(pager, 1);

    m_okHint = new QLabel(tr("Zapisz zmiany"), this);
    m_okHint->setObjectName(QStringLiteral("lblOkHint"));
    ButtonLayout()->addWidget(m_okHint);
    // OK checks the form before it closes, so it is not one of the frame's plain buttons.
    m_btOk = new QPushButton(QStringLiteral("OK"), this);
    m_btOk->setObjectName(QStringLiteral("btOk"));
    m_btOk->setDefault(true);
    connect(m_btOk, &QPushButton::clicked, this, &TwndSettings::btOkClick);
    ButtonLayout()->addWidget(m_btOk);
    QPushButton* cancel = AddButton(tr("Anuluj"), drCancel, QStringLiteral("btAnuluj"));
    for (QPushButton* button : {m_btOk, cancel})
        button->setAccessibleName(button->text());

    connect(m_channels, &TChannelMapPage::Changed, this, [this] {
        m_changed = true;
        m_okHint->show();
    });
    showForm(m_edit.Shown());
    m_chasePage->ShowForm(ReadChaseSettingsForm(store));
    fillEffects(-1);
    showPage(0);
    m_changed = false;
    m_okHint->hide();
    const auto* caption = findChild<QWidget*>(QStringLiteral("dialogCaption"));
    setFixedSize(kClientWidth, kClientHeight + (caption ? caption->sizeHint().height() : 0));
}

TwndSettings::~TwndSettings() = default;

void TwndSettings::addTab(QWidget* pager, QButtonGroup* group, const QString& caption,
                          const QString& name)
{
    auto* tab = new QPushButton(caption, pager);
    tab->setObjectName(name);
    tab->setAccessibleName(caption);
    tab->setCheckable(true);
    tab->setAutoDefault(false);
    tab->setProperty("settingsTab", true);
    tab->setFixedWidth(kTabWidth);
    tab->setMinimumHeight(44);
    group->addButton(tab, int(m_tabs.size()));
    m_tabs.push_back(tab);
}

QButtonGroup* TwndSettings::addMonitorGroup(QWidget* page, const QString& caption,
                                            const QString& name, TMonitorGroup group)
{
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    auto* buttons = new QButtonGroup(box);
    auto* columns = new QHBoxLayout(box);
    for (int monitor = 0; monitor < kMonitorCount; ++monitor) {
        auto* radio = new QRadioButton(QStringLiteral("Monitor %1").arg(monitor + 1), box);
        radio->setObjectName(name + QString::number(monitor));
        radio->setAccessibleName(caption + QStringLiteral(": ") + radio->text());
        buttons->addButton(radio, monitor);
        columns->addWidget(radio);
    }
    // Only the operator's choices run the rule; the window sets its selections silently.
    connect(buttons, &QButtonGroup::idToggled, this, [this, group](int, bool on) {
        if (on)
            MonitorGroupClick(group);
    });
    page->layout()->addWidget(box);
    return buttons;
}

QWidget* TwndSettings::buildDisplayPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgWyswietlanie"));
    auto* layout = new QVBoxLayout(page);
    m_monitorGroups[0] = addMonitorGroup(page, tr("Ekran główny"), QStringLiteral("rgEkranGlowny"),
                                         TMonitorGroup::MainScreen);
    m_monitorGroups[1] = addMonitorGroup(page, tr("Obraz lewy"), QStringLiteral("rgObrazLewy"),
                                         TMonitorGroup::LeftImage);
    m_monitorGroups[2] = addMonitorGroup(page, tr("Obraz prawy"), QStringLiteral("rgObrazPrawy"),
                                         TMonitorGroup::RightImage);
    // A group like the monitors', each language named in itself so an operator finds his own.
    auto* language = new QGroupBox(tr("Język"), page);
    language->setObjectName(QStringLiteral("gbLanguage"));
    language->setAccessibleName(language->title());
    m_cbLanguage = new QComboBox(language);
    m_cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    m_cbLanguage->setAccessibleName(language->title());
    m_cbLanguage->addItem(QStringLiteral("Polski"), int(TLanguage::Polish));
    m_cbLanguage->addItem(QStringLiteral("English"), int(TLanguage::English));
    (new QHBoxLayout(language))->addWidget(m_cbLanguage);
    layout->addWidget(language);
    layout->addStretch(1);
    return page;
}

QWidget* TwndSettings::buildEffectsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgBibliotekaEfektow"));
    auto* layout = new QVBoxLayout(page);
    auto* toolbar = new QHBoxLayout;
    const char* const captions[] = {QT_TRANSLATE_NOOP("TwndSettings", "Dodaj"),
                                    QT_TRANSLATE_NOOP("TwndSettings", "Edytuj"),
                                    QT_TRANSLATE_NOOP("TwndSettings", "Usuń")};
    const char* const names[] = {"btDodaj", "btEdytuj", "btUsun"};
    void (TwndSettings::*handlers[])() = {&TwndSettings::btDodajClick, &TwndSettings::btEdytujClick,
                                          &TwndSettings::btUsunClick};
    for (size_t i = 0; i < m_effectButtons.size(); ++i) {
        auto* button = new QPushButton(tr(captions[i]), page);
        button->setObjectName(QLatin1String(names[i]));
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        // A library that failed to load stays as it is; without an editor nothing is edited.
        button->setEnabled(!m_effects.ReadOnly() && (m_editEffect || i == 2));
        connect(button, &QPushButton::clicked, this, handlers[i]);
        toolbar->addWidget(button);
        m_effectButtons[i] = button;
    }
    toolbar->addStretch(1);
    layout->addLayout(toolbar);

    m_lvEfekty = new QTreeWidget(page);
    m_lvEfekty->setObjectName(QStringLiteral("lvEfekty"));
    m_lvEfekty->setAccessibleName(tr("Biblioteka efektów"));
    m_lvEfekty->setHeaderLabels({tr("Efekt"), tr("Informacje")});
    m_lvEfekty->setColumnWidth(0, 200);
    m_lvEfekty->setColumnWidth(1, 200);
    m_lvEfekty->setRootIsDecorated(false);
    m_lvEfekty->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvEfekty->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvEfekty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_lvEfekty, &QTreeWidget::itemDoubleClicked, this, &TwndSettings::btEdytujClick);
    layout->addWidget(m_lvEfekty, 1);
    return page;
}

QWidget* TwndSettings::buildArtNetPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgArtNet"));
    auto* layout = new QVBoxLayout(page);
    m_gbArtNetEnabled = new TCheckedFrame(tr("Włącz sterowanie przez Art-Net"), page);
    m_gbArtNetEnabled->setObjectName(QStringLiteral("gbArtNetEnabled"));
    m_gbArtNetEnabled->setAccessibleName(m_gbArtNetEnabled->title());
    m_gbArtNetEnabled->setCheckable(true);

    m_cbArtNetUniverse = new QComboBox(m_gbArtNetEnabled);
    m_cbArtNetUniverse->setObjectName(QStringLiteral("cbArtNetUniverse"));
    m_cbArtNetUniverse->setAccessibleName(tr("Universe:"));
    m_cbArtNetUniverse->addItems(UniverseTexts());
    m_seFrequency = new QSpinBox(m_gbArtNetEnabled);
    m_seFrequency->setObjectName(QStringLiteral("seFrequency"));
    m_seFrequency->setAccessibleName(tr("Częstotliwość [msec]: "));
    m_seFrequency->setRange(kMinFrequency, kMaxFrequency);
    m_edArtnetMask = new QLineEdit(m_gbArtNetEnabled);
    m_edArtnetMask->setObjectName(QStringLiteral("edArtnetMask"));
    m_edArtnetMask->setAccessibleName(tr("Maska broadcast:"));

    auto* fields = new QFormLayout(m_gbArtNetEnabled);
    fields->addRow(fieldLabel(tr("Universe:"), m_cbArtNetUniverse), m_cbArtNetUniverse);
    fields->addRow(fieldLabel(tr("Częstotliwość [msec]: "), m_seFrequency), m_seFrequency);
    fields->addRow(fieldLabel(tr("Maska broadcast:"), m_edArtnetMask), m_edArtnetMask);
    // Ticking enables or disables the children as well: undone at once.
    connect(m_gbArtNetEnabled, &QGroupBox::toggled, this, [this] {
        for (QWidget* child : m_gbArtNetEnabled->findChildren<QWidget*>())
            child->setEnabled(true);
    });
    layout->addWidget(m_gbArtNetEnabled);
    layout->addWidget(buildEmergencyGroup(page));
    layout->addWidget(buildInstallationGroup(page));
    layout->addStretch(1);
    return page;
}

// A received channel that stops the show as F12 and "STOP" do; off by default. Read at each
// trigger, so it holds at once.
QGroupBox* TwndSettings::buildEmergencyGroup(QWidget* page)
{
    m_gbEmergencyTrigger = new QGroupBox(tr("Zatrzymanie awaryjne kanałem Art-Net"), page);
    m_gbEmergencyTrigger->setObjectName(QStringLiteral("gbEmergencyTrigger"));
    m_gbEmergencyTrigger->setAccessibleName(m_gbEmergencyTrigger->title());
    m_gbEmergencyTrigger->setCheckable(true);
    m_seEmergencyUniverse = new QSpinBox(m_gbEmergencyTrigger);
    m_seEmergencyUniverse->setObjectName(QStringLiteral("seEmergencyUniverse"));
    m_seEmergencyUniverse->setAccessibleName(tr("Universe zatrzymania:"));
    m_seEmergencyUniverse->setRange(0, kMaxTriggerUniverse);
    m_seEmergencyChannel = new QSpinBox(m_gbEmergencyTrigger);
    m_seEmergencyChannel->setObjectName(QStringLiteral("seEmergencyChannel"));
    m_seEmergencyChannel->setAccessibleName(tr("Kanał zatrzymania:"));
    m_seEmergencyChannel->setRange(1, 512);
    auto* fields = new QFormLayout(m_gbEmergencyTrigger);
    fields->addRow(fieldLabel(tr("Universe zatrzymania:"), m_seEmergencyUniverse),
                   m_seEmergencyUniverse);
    fields->addRow(fieldLabel(tr("Kanał zatrzymania:"), m_seEmergencyChannel),
                   m_seEmergencyChannel);
    return m_gbEmergencyTrigger;
}

// What an installation sets once: read when the program starts, so the group says so.
QGroupBox* TwndSettings::buildInstallationGroup(QWidget* page)
{
    auto* group = new QGroupBox(tr("Sieć (po ponownym uruchomieniu programu)"), page);
    group->setObjectName(QStringLiteral("gbArtNetNetwork"));
    group->setAccessibleName(group->title());
    m_cbProtocol = new QComboBox(group);
    m_cbProtocol->setObjectName(QStringLiteral("cbProtocol"));
    m_cbProtocol->setAccessibleName(tr("Protokół:"));
    m_cbProtocol->addItems(kProtocolTexts);
    m_edBindAddress =
        networkField(group, "edBindAddress", tr("Adres lokalny:"), tr("wszystkie adresy"));
    m_edDestinations =
        networkField(group, "edDestinations", tr("Węzły:"), tr("adresy rozdzielone przecinkami"));
    m_edSacnUniverse =
        networkField(group, "edSacnUniverse", tr("Uniwersum sACN:"), tr("uniwersum Art-Net + 1"));
    m_edSacnPriority = networkField(group, "edSacnPriority", tr("Priorytet sACN:"), QString());
    m_cbDiscovery = new QCheckBox(tr("Wyszukuj węzły (ArtPoll)"), group);
    m_cbDiscovery->setObjectName(QStringLiteral("cbDiscovery"));
    m_cbDiscovery->setAccessibleName(m_cbDiscovery->text());

    auto* fields = new QFormLayout(group);
    fields->addRow(fieldLabel(tr("Protokół:"), m_cbProtocol), m_cbProtocol);
    for (QLineEdit* field : {m_edBindAddress, m_edDestinations, m_edSacnUniverse, m_edSacnPriority})
        fields->addRow(fieldLabel(field->accessibleName(), field), field);
    fields->addRow(QString(), m_cbDiscovery);
    return group;
}

QWidget* TwndSettings::buildSecurityPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgZabezpieczenia"));
    auto* layout = new QVBoxLayout(page);
    m_edPassword = new QLineEdit(page);
    m_edPassword->setObjectName(QStringLiteral("edPassword"));
    m_edPassword->setAccessibleName(tr("Wymagaj hasła do zmiany ustawień:"));
    m_edPassword->setEchoMode(QLineEdit::Password);
    m_edPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    m_cbHideCloseButton = new QCheckBox(
        tr("Ukryj przyciski zamykania i ustawień (CTRL+Z - aktywuj ustawienia)"), page);
    m_cbHideCloseButton->setObjectName(QStringLiteral("cbHideCloseButton"));
    m_cbHideCloseButton->setAccessibleName(m_cbHideCloseButton->text());
    layout->addWidget(fieldLabel(m_edPassword->accessibleName(), m_edPassword));
    layout->addWidget(m_edPassword);
    layout->addSpacing(12);
    layout->addWidget(m_cbHideCloseButton);
    layout->addStretch(1);
    return page;
}

void TwndSettings::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    m_tabs[size_t(index)]->setChecked(true);
}
