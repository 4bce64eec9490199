/*
 * Edits the remote control's settings and makes its access key. The settings are read into
 * m_stored at construction, and CreateWidget() fills the fields from them; it must run before
 * Check() and Save(), which read the fields back through typed(). A new key stays as plain text in
 * m_newKey while the page shows it as text and QR code, and Save() puts only its hash into the
 * store.
 */
#include "app/RemoteSettingsPage.h"

#include "app/QrCodeView.h"

#include "core/Messages.h"
#include "core/PasswordHash.h"
#include "remote/RemoteAccessKey.h"
#include "remote/RemoteOsc.h"
#include "remote/RemotePanelLink.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T> T* named(T* widget, const char* name, const QString& accessible)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessible);
    return widget;
}

QSpinBox* portBox(const char* name, const QString& accessible, int minimum, int value)
{
    auto* box = named(new QSpinBox, name, accessible);
    // The range has to come before the value: a new QSpinBox allows 0 to 99, so 8080 set first
    // would be cut to 99.
    box->setRange(minimum, 65535);
    box->setValue(value);
    return box;
}

} // namespace

TRemoteSettingsPage::TRemoteSettingsPage(TMemRegistry& store)
    : m_store(store), m_stored(ReadRemoteSettings(store))
{
}

QWidget* TRemoteSettingsPage::CreateWidget()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    m_cbEnabled = named(new QCheckBox(tr("Włącz zdalne sterowanie")), "cbRemoteEnabled",
                        tr("Włącz zdalne sterowanie"));
    m_cbEnabled->setChecked(m_stored.Enabled);
    column->addWidget(m_cbEnabled);

    auto* form = new QFormLayout;
    m_edBindAddress =
        named(new QLineEdit(m_stored.BindAddress), "edRemoteBindAddress", tr("Adres nasłuchu"));
    m_seHttpPort = portBox("seRemoteHttpPort", tr("Port HTTP"), 1, m_stored.HttpPort);
    m_seOscPort = portBox("seRemoteOscPort", tr("Port OSC"), 0, m_stored.OscPort);
    // Qt shows this text in place of the box's minimum, so port 0 reads as switched off. The HTTP
    // port starts at 1 and has no such value.
    m_seOscPort->setSpecialValueText(tr("wyłączony"));
    m_edOscAllowed = named(new QLineEdit(m_stored.OscAllowed), "edRemoteOscAllowed",
                           tr("Dozwoleni nadawcy OSC"));
    // The field starts empty even when a key exists, because only the key's hash is stored and the
    // key cannot be shown again. The placeholder tells the two cases apart.
    m_edKey = named(new QLineEdit, "edRemoteKey", tr("Klucz dostępu"));
    m_edKey->setReadOnly(true);
    m_edKey->setPlaceholderText(m_stored.KeyHash.isEmpty() ? tr("brak: powstanie po włączeniu")
                                                           : tr("zapisany (widoczny tylko raz)"));
    form->addRow(tr("Adres nasłuchu:"), m_edBindAddress);
    form->addRow(tr("Port HTTP:"), m_seHttpPort);
    form->addRow(tr("Port OSC:"), m_seOscPort);
    form->addRow(tr("Nadawcy OSC:"), m_edOscAllowed);
    form->addRow(tr("Klucz dostępu:"), m_edKey);
    // The code stands beside the fields: below them the page has no room, and the fields
    // with the key shown once would be squeezed unreadable.
    auto* details = new QHBoxLayout;
    details->addLayout(form, 1);
    m_qrCode = named(new TQrCodeView, "qrRemotePanel", tr("Kod QR panelu z kluczem dostępu"));
    // Hidden until showLink() has a code to show.
    m_qrCode->setVisible(false);
    details->addWidget(m_qrCode, 0, Qt::AlignTop);
    column->addLayout(details);

    auto* newKey = new QAction(tr("Nowy klucz"), page);
    auto* btNewKey = named(new QToolButton, "btRemoteNewKey", newKey->text());
    btNewKey->setDefaultAction(newKey);
    column->addWidget(btNewKey);
    auto* hint = new QLabel(
        tr("Klucz jest pokazywany tylko raz. Panel: http://adres:port/ w przeglądarce."));
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addStretch(1);

    // The connections end with the page widget, but their lambdas use this object, so it must live
    // as long as the widget can send signals.
    QObject::connect(newKey, &QAction::triggered, page, [this] { makeKey(); });
    // Connected after setChecked() above, so restoring a stored "on" makes no key. Switching on
    // makes one only if there is neither a stored nor a new key; switching off and on again keeps
    // the one already shown.
    QObject::connect(m_cbEnabled, &QCheckBox::toggled, page, [this](bool on) {
        if (on && m_stored.KeyHash.isEmpty() && m_newKey.isEmpty())
            makeKey();
    });
    // The code follows the address and port while the new key is shown.
    QObject::connect(m_edBindAddress, &QLineEdit::textChanged, page, [this] { showLink(); });
    QObject::connect(m_seHttpPort, &QSpinBox::valueChanged, page, [this] { showLink(); });
    return page;
}

void TRemoteSettingsPage::makeKey()
{
    // Each call replaces the new key made before it. The stored hash is untouched until Save(), so
    // leaving the page without saving keeps the old key valid.
    m_newKey = NewRemoteAccessKey();
    m_edKey->setText(m_newKey);
    showLink();
}

void TRemoteSettingsPage::showLink()
{
    // The link needs the key in plain text, which exists only for a key made on this page.
    if (m_newKey.isEmpty())
        return;
    const TRemoteSettings settings = typed();
    // This address is shown without the key, while the link below is built with it.
    m_edKey->setToolTip(
        QStringLiteral("http://%1:%2/").arg(settings.BindAddress).arg(settings.HttpPort));
    const QString link =
        RemotePanelLink(settings.BindAddress, settings.HttpPort, m_newKey, LocalIpv4Addresses());
    m_qrCode->SetCode(EncodeQrCode(link.toUtf8()));
    m_qrCode->setAccessibleDescription(link);
    m_qrCode->setToolTip(link);
    // If the link could not be encoded, the view is hidden again and does not leave an empty
    // place.
    m_qrCode->setVisible(m_qrCode->Code().has_value());
}

TRemoteSettings TRemoteSettingsPage::typed() const
{
    // Starts from the stored settings, so what has no input field, such as KeyHash, is carried
    // over and not wiped by Save().
    TRemoteSettings settings = m_stored;
    settings.Enabled = m_cbEnabled->isChecked();
    settings.BindAddress = m_edBindAddress->text().trimmed();
    settings.HttpPort = m_seHttpPort->value();
    settings.OscPort = m_seOscPort->value();
    settings.OscAllowed = m_edOscAllowed->text().trimmed();
    return settings;
}

bool TRemoteSettingsPage::Check()
{
    const TRemoteSettings settings = typed();
    // The text must be a literal IPv4 address: "localhost", "::1" and an empty field are all
    // refused. The test applies even when remote control is switched off.
    if (QHostAddress(settings.BindAddress).protocol() != QAbstractSocket::IPv4Protocol) {
        ShowNotice(tr("Zdalne sterowanie"),
                   tr("Adres nasłuchu musi być adresem IPv4, np. 127.0.0.1."));
        m_edBindAddress->setFocus();
        return false;
    }
    // Parsed only to see whether the list can be read; the settings keep the text as typed.
    if (!ParseOscAllowList(settings.OscAllowed)) {
        ShowNotice(tr("Zdalne sterowanie"),
                   tr("Nadawcy OSC: adresy IPv4 rozdzielone przecinkami."));
        m_edOscAllowed->setFocus();
        return false;
    }
    return true;
}

void TRemoteSettingsPage::Save()
{
    TRemoteSettings settings = typed();
    if (!m_newKey.isEmpty()) {
        const QString hash = HashPassword(m_newKey);
        // An empty hash means hashing failed. The previous hash then stays in settings, and the
        // other fields are still written.
        if (hash.isEmpty())
            ShowNotice(tr("Zdalne sterowanie"),
                       tr("Nie udało się zapisać nowego klucza; obowiązuje dotychczasowy."));
        else
            settings.KeyHash = hash;
    }
    WriteRemoteSettings(m_store, settings);
    // Later calls of typed() build on what was just written, including the new hash.
    m_stored = settings;
}
