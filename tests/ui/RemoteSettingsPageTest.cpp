// The page "Zdalne sterowanie": the key made when the remote control is first switched on and
// on "Nowy klucz", shown once and stored only hashed on "OK"; refused addresses keep
// everything as it was; and the work screen's run buttons as the remote control's shows.
#include "MemoryBackend.h"
#include "screen/RecordingPresenter.h"

#include "app/QrCodeView.h"
#include "app/RemoteSettingsPage.h"
#include "app/RemoteWiring.h"
#include "core/MemRegistry.h"
#include "core/PasswordHash.h"
#include "remote/RemotePanelLink.h"
#include "screen/gui/SettingsWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class RemoteSettingsPageTest : public ::testing::Test
{
protected:
    template <typename T> T* child(const char* name)
    {
        return widget->findChild<T*>(QLatin1String(name));
    }

    TMemRegistry store{TMemRegistry::GetKeyPath(QString()), std::make_shared<TMemoryBackend>()};
    TRecordingPresenter presenter;
    TRemoteSettingsPage page{store};
    std::unique_ptr<QWidget> widget{page.CreateWidget()};
};

TEST_F(RemoteSettingsPageTest, SwitchingOnMakesAKeyShownOnceAndStoredHashed)
{
    EXPECT_EQ(ReadRemoteSettings(store), TRemoteSettings{}) << "off, on 127.0.0.1, no key";
    auto* enabled = child<QCheckBox>("cbRemoteEnabled");
    auto* key = child<QLineEdit>("edRemoteKey");
    ASSERT_TRUE(enabled && key);
    EXPECT_TRUE(key->text().isEmpty());

    enabled->setChecked(true);
    const QString shown = key->text();
    EXPECT_EQ(shown.size(), 26);
    EXPECT_EQ(shown, page.NewKey());
    ASSERT_TRUE(page.Check());
    page.Save();
    const TRemoteSettings saved = ReadRemoteSettings(store);
    EXPECT_TRUE(saved.Enabled);
    EXPECT_TRUE(IsPasswordHash(saved.KeyHash));
    EXPECT_TRUE(CheckPassword(shown, saved.KeyHash));

    // A later window shows no key, and switching off and on again keeps the stored one.
    TRemoteSettingsPage again(store);
    std::unique_ptr<QWidget> second(again.CreateWidget());
    auto* secondEnabled = second->findChild<QCheckBox*>("cbRemoteEnabled");
    EXPECT_TRUE(second->findChild<QLineEdit*>("edRemoteKey")->text().isEmpty());
    secondEnabled->setChecked(false);
    secondEnabled->setChecked(true);
    EXPECT_TRUE(again.NewKey().isEmpty());

    // "Nowy klucz" replaces it.
    second->findChild<QToolButton*>("btRemoteNewKey")->defaultAction()->trigger();
    ASSERT_FALSE(again.NewKey().isEmpty());
    again.Save();
    EXPECT_TRUE(CheckPassword(again.NewKey(), ReadRemoteSettings(store).KeyHash));
    EXPECT_FALSE(CheckPassword(shown, ReadRemoteSettings(store).KeyHash));
}

// The QR code comes with the new key only, follows the port, and a reader of QR codes reads
// the panel's link with the key from what is painted.
TEST_F(RemoteSettingsPageTest, TheNewKeysQrCodeReadsAsThePanelsLink)
{
    auto* qr = child<TQrCodeView>("qrRemotePanel");
    ASSERT_TRUE(qr);
    EXPECT_FALSE(qr->isVisibleTo(widget.get()));
    EXPECT_FALSE(qr->accessibleName().isEmpty());
    child<QCheckBox>("cbRemoteEnabled")->setChecked(true);
    child<QSpinBox>("seRemoteHttpPort")->setValue(8480);
    const QString link = QStringLiteral("http://127.0.0.1:8480/#key=") + page.NewKey();
    EXPECT_TRUE(qr->isVisibleTo(widget.get()));
    EXPECT_EQ(qr->accessibleDescription(), link);

    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbar-tools (zbarimg) is not installed: the painted code is not read";
    qr->resize(qr->sizeHint());
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(qr->grab().save(picture));
    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), picture});
    ASSERT_TRUE(reader.waitForFinished(30'000));
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), link);
}

// In "Opcje" itself, whose size is fixed, the key shown once beside its code keeps every field
// of the page at its full height: nothing squeezed unreadable.
TEST(RemoteSettingsInOptions, TheNewKeyAndItsCodeSqueezeNoField)
{
    QTemporaryDir data;
    TMemRegistry store{TMemRegistry::GetKeyPath(QString()), std::make_shared<TMemoryBackend>()};
    TRemoteSettingsPage remote(store);
    TwndSettings window(nullptr, store, data.filePath("effects.xml"), {}, {},
                        data.filePath("channels.xml"), {&remote});
    window.show();
    QAbstractButton* tab = nullptr;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->property("settingsTab").toBool())
            tab = button; // the program's page comes last
    ASSERT_TRUE(tab);
    tab->setChecked(true);
    window.findChild<QCheckBox*>("cbRemoteEnabled")->setChecked(true);
    ASSERT_TRUE(window.findChild<TQrCodeView*>("qrRemotePanel")->isVisible());
    for (const char* name : {"edRemoteBindAddress", "seRemoteHttpPort", "seRemoteOscPort",
                             "edRemoteOscAllowed", "edRemoteKey"}) {
        auto* field = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        EXPECT_GE(field->height(), field->sizeHint().height()) << name;
    }
}

TEST_F(RemoteSettingsPageTest, AddressesThatAreNoneAreRefused)
{
    child<QLineEdit>("edRemoteBindAddress")->setText("booth.local");
    EXPECT_FALSE(page.Check());
    child<QLineEdit>("edRemoteBindAddress")->setText("0.0.0.0");
    child<QLineEdit>("edRemoteOscAllowed")->setText("127.0.0.1, qlab");
    EXPECT_FALSE(page.Check());
    EXPECT_EQ(presenter.calls.size(), 2);
    child<QLineEdit>("edRemoteOscAllowed")->setText("127.0.0.1, 10.0.0.9");
    EXPECT_TRUE(page.Check());
}

TEST(RemoteWiring, TheRunButtonsAreTheShows)
{
    TScreenElement run = NewScreenElement(TScreenElementKind::Button);
    run.Caption = QStringLiteral("Rejs");
    run.FileName = QStringLiteral("/p/rejs.scr");
    TScreenElement edit = run;
    edit.Action = 1;
    TScreenElement image = NewScreenElement(TScreenElementKind::Image);
    image.FileName = QStringLiteral("/p/obraz.scr");
    TScreenElement empty = NewScreenElement(TScreenElementKind::Button);
    const QList<TRemoteShowEntry> shows = RemoteShowsOf({edit, run, image, empty});
    ASSERT_EQ(shows.size(), 2);
    EXPECT_EQ(shows[0].Caption, QStringLiteral("Rejs"));
    EXPECT_EQ(shows[0].FileName, QStringLiteral("/p/rejs.scr"));
    EXPECT_TRUE(shows[1].FileName.isEmpty());
}

} // namespace
