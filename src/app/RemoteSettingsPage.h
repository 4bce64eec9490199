#pragma once
// The page "Zdalne sterowanie" of "Opcje": on/off, the address and ports it listens on, the
// OSC senders allowed, and the access key. A key is made when the remote control is first
// switched on, and again on "Nowy klucz"; it is shown once, there and then, with the panel's
// address and a QR code of the panel's link with the key for a tablet, and only its hash is
// written on "OK" ("Anuluj" forgets it).

#include "remote/RemoteSettings.h"
#include "screen/gui/SettingsPage.h"

#include <QCoreApplication>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TMemRegistry;
class TQrCodeView;

class TRemoteSettingsPage final : public ISettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(TRemoteSettingsPage)

public:
    explicit TRemoteSettingsPage(TMemRegistry& store);

    QString Caption() const override { return tr("Zdalne sterowanie"); }
    QString ObjectName() const override { return QStringLiteral("tabZdalneSterowanie"); }
    QWidget* CreateWidget() override;
    bool Check() override;
    void Save() override;

    // The key made in this window, empty while none was.
    const QString& NewKey() const { return m_newKey; }

private:
    void makeKey();
    void showLink();
    TRemoteSettings typed() const;

    TMemRegistry& m_store;
    TRemoteSettings m_stored;
    QString m_newKey;
    QCheckBox* m_cbEnabled = nullptr;
    QLineEdit* m_edBindAddress = nullptr;
    QSpinBox* m_seHttpPort = nullptr;
    QSpinBox* m_seOscPort = nullptr;
    QLineEdit* m_edOscAllowed = nullptr;
    QLineEdit* m_edKey = nullptr;
    TQrCodeView* m_qrCode = nullptr;
};
