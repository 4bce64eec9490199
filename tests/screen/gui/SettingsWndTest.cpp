// The settings window's wiring, offscreen: what it shows for the stored values, the monitor
// rule on clicks, the effects list through an injected section editor, "OK" and "Anuluj".
#include "screen/RecordingPresenter.h"
#include "support/AccessibleTree.h"
#include "support/Contrast.h"
#include "support/FileWriting.h"
#include "support/QtTestApp.h"
#include "ui/MemoryBackend.h"

#include "core/MemRegistry.h"
#include "scenario/ChannelMap.h"
#include "scenario/EffectsLibrary.h"
#include "screen/gui/SettingsWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kArtNet = QStringLiteral("ArtNet");

TTimeLineSection libraryEffect(const QString& name, int channel, int width)
{
    TTimeLineSection e = NewLibraryEffect();
    e.EfectName = name;
    e.DmxChannel = channel;
    e.DmxChannelWidth = width;
    e.EndPosition = 30000; // three patterns of 10 s
    e.StretchMode = smCopy;
    return e;
}

class SettingsWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            SaveEffects(m_file, {libraryEffect("Wiatr", 12, 2), libraryEffect("Woda", 1, 1)}));
        m_original = ReadFile(m_file);
    }

    std::unique_ptr<TwndSettings> open()
    {
        auto window = std::make_unique<TwndSettings>(
            nullptr, m_store, m_file,
            [this](TTimeLineSection& effect) {
                m_edited << effect.EfectName;
                if (!m_editorAnswer)
                    return false;
                m_editorAnswer(effect);
                return true;
            },
            TPasswordHasher{}, m_channelsFile);
        window->show();
        return window;
    }
    template <typename T> static T* child(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList rows(QWidget& window)
    {
        QStringList texts;
        auto* list = child<QTreeWidget>(window, "lvEfekty");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
        return texts;
    }
    static void selectRow(QWidget& window, int row)
    {
        auto* list = child<QTreeWidget>(window, "lvEfekty");
        list->setCurrentItem(list->topLevelItem(row));
    }
    // A click as the operator's: the button's own click, whatever its size in the layout.
    static void click(QWidget& window, const char* name)
    {
        child<QAbstractButton>(window, name)->click();
    }
    static int checkedMonitor(QWidget& window, const char* group)
    {
        for (int m = 0; m < 3; ++m) {
            if (child<QRadioButton>(window, (group + std::to_string(m)).c_str())->isChecked())
                return m;
        }
        return -1;
    }

    QTemporaryDir m_dir;
    QString m_file = m_dir.filePath(QStringLiteral("effects.xml"));
    QString m_channelsFile = m_dir.filePath(QStringLiteral("channels.xml"));
    QByteArray m_original;
    TMemRegistry m_store{QStringLiteral("Software\\Brevon\\Kinetra"),
                         std::make_shared<TMemoryBackend>()};
    TRecordingPresenter m_presenter;
    std::function<void(TTimeLineSection&)> m_editorAnswer; // empty: the editor is cancelled
    QStringList m_edited;
};

TEST_F(SettingsWndTest, TheMonitorChoicesDotIsReadableOnItsIndicatorAndTheWindow)
{
    auto window = open();
    QRadioButton* on = nullptr;
    QRadioButton* off = nullptr;
    for (QRadioButton* radio : window->findChildren<QRadioButton*>())
        (radio->isChecked() ? on : off) = radio;
    ASSERT_TRUE(on && off);
    QStyleOptionButton option;
    option.initFrom(on);
    const QRect mark = on->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, on);
    const QImage checked = RenderedInWindow(on).copy(mark);
    const QImage unchecked = RenderedInWindow(off).copy(mark);
    const QColor fill = unchecked.pixelColor(unchecked.rect().center());
    const QColor behind = RenderedInWindow(on).pixelColor(on->width() - 1, on->height() - 1);
    // The dot is what the tick changed; the eye reads its typical pixel, not its best one.
    std::vector<QColor> dot;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (checked.pixel(x, y) != unchecked.pixel(x, y))
                dot.push_back(checked.pixelColor(x, y));
    ASSERT_FALSE(dot.empty());
    const auto byContrast = [&](const QColor& a, const QColor& b) {
        return ContrastRatio(a, fill) < ContrastRatio(b, fill);
    };
    std::nth_element(dot.begin(), dot.begin() + dot.size() / 2, dot.end(), byContrast);
    const QColor typical = dot[dot.size() / 2];
    EXPECT_GE(ContrastRatio(typical, fill), 4.5)
        << typical.name().toStdString() << " on " << fill.name().toStdString();
    EXPECT_GE(ContrastRatio(typical, behind), 4.5)
        << typical.name().toStdString() << " on " << behind.name().toStdString();
}

TEST_F(SettingsWndTest, OpensOnTheStoredValuesWithNamedControls)
{
    m_store.WriteInteger("Universe", 16, kArtNet);
    m_store.WriteInteger("Frequency", 40, kArtNet);
    m_store.WriteString("Mask", "127.0.0.2", kArtNet);
    m_store.WriteBool("Enabled", false, kArtNet);
    m_store.WriteInteger("MainScreenMonitor", 1, QString());
    m_store.WriteInteger("LeftScreenMonitor", 1, QString());
    m_store.WriteBool("HideCloseButton", true, QString());
    auto window = open();

    EXPECT_EQ(window->objectName(), QStringLiteral("wndSettings"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opcje"));
    EXPECT_EQ(child<QComboBox>(*window, "cbArtNetUniverse")->count(), 256);
    EXPECT_EQ(child<QComboBox>(*window, "cbArtNetUniverse")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(child<QSpinBox>(*window, "seFrequency")->value(), 40);
    EXPECT_EQ(child<QSpinBox>(*window, "seFrequency")->minimum(), 10);
    EXPECT_EQ(child<QSpinBox>(*window, "seFrequency")->maximum(), 1000);
    EXPECT_EQ(child<QLineEdit>(*window, "edArtnetMask")->text(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(child<QLineEdit>(*window, "edPassword")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(child<QAbstractButton>(*window, "cbHideCloseButton")->isChecked());
    EXPECT_EQ(checkedMonitor(*window, "rgEkranGlowny"), 1);
    EXPECT_EQ(checkedMonitor(*window, "rgObrazLewy"), -1); // on the work screen's monitor
    EXPECT_EQ(checkedMonitor(*window, "rgObrazPrawy"), 2);
    EXPECT_EQ(rows(*window), (QStringList{"Wiatr | DMX kanał: 12 (2)", "Woda | DMX kanał: 1 (1)"}));
    EXPECT_TRUE(child<QLabel>(*window, "lblOkHint")->isHidden());

    // Output off leaves the fields editable.
    auto* box = child<QGroupBox>(*window, "gbArtNetEnabled");
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_TRUE(child<QWidget>(*window, "cbArtNetUniverse")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*window, "edArtnetMask")->isEnabled());

    // Every control an operator can press, tick or type into has an accessible name.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool operable =
            qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QSpinBox*>(control) ||
            qobject_cast<QTreeWidget*>(control) || qobject_cast<QGroupBox*>(control);
        if (operable && control->focusPolicy() != Qt::NoFocus &&
            !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(UnnamedControls(window.get()), QStringList());
}

// Each tick, tab and choice worked through its accessible action, as a screen reader or
// desktop automation does it (no click is emitted then).
TEST_F(SettingsWndTest, TabsChoicesAndTicksWorkByTheirAccessibleAction)
{
    auto window = open();
    const TSettingsForm before = window->Form();
    auto page = [&] { return window->findChild<QStackedWidget*>()->currentWidget()->objectName(); };
    auto down = [&](const char* tab) { return child<QAbstractButton>(*window, tab)->isChecked(); };
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"tabArtNet",
         [&] { return page() == "pgArtNet" && down("tabArtNet") && !down("tabWyswietlanie"); }},
        {"tabArtNet", [&] { return page() == "pgArtNet" && down("tabArtNet"); }}, // stays down
        {"tabZabezpieczenia", [&] { return page() == "pgZabezpieczenia" && !down("tabArtNet"); }},
        {"tabTimecode", [&] { return page() == "pgTimecode" && !down("tabZabezpieczenia"); }},
        {"tabWyswietlanie",
         [&] { return page() == "pgWyswietlanie" && !down("tabZabezpieczenia"); }},
        {"rgEkranGlowny1",
         [&] {
             return checkedMonitor(*window, "rgEkranGlowny") == 1 &&
                    checkedMonitor(*window, "rgObrazLewy") == 0 && window->Changed() &&
                    !child<QLabel>(*window, "lblOkHint")->isHidden();
         }},
        {"cbHideCloseButton",
         [&] { return window->Form().HideCloseButton != before.HideCloseButton; }},
        {"cbDiscovery", [&] { return window->Form().Discovery != before.Discovery; }},
        {"gbArtNetEnabled", [&] { return window->Form().ArtNetEnabled != before.ArtNetEnabled; }},
    };
    for (const auto& [name, effect] : cases) {
        EXPECT_TRUE(DoAccessibleAction(child<QWidget>(*window, name),
                                       QAccessibleActionInterface::toggleAction()))
            << name;
        EXPECT_TRUE(effect()) << name;
    }
}

TEST_F(SettingsWndTest, ClickingAMonitorMovesTheCollidingGroupAndShowsTheHint)
{
    auto window = open();
    click(*window, "rgEkranGlowny1");
    EXPECT_EQ(checkedMonitor(*window, "rgEkranGlowny"), 1);
    EXPECT_EQ(checkedMonitor(*window, "rgObrazLewy"), 0);
    EXPECT_EQ(checkedMonitor(*window, "rgObrazPrawy"), 2);
    EXPECT_TRUE(window->Changed());
    EXPECT_FALSE(child<QLabel>(*window, "lblOkHint")->isHidden());

    click(*window, "rgObrazPrawy1");
    EXPECT_EQ(checkedMonitor(*window, "rgEkranGlowny"), 2);
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(m_store.ReadInteger("MainScreenMonitor", -9, QString()), 2);
    EXPECT_EQ(m_store.ReadInteger("LeftScreenMonitor", -9, QString()), 0);
    EXPECT_EQ(m_store.ReadInteger("RightScreenMonitor", -9, QString()), 1);
}

TEST_F(SettingsWndTest, EffectsAreAddedEditedAndDeletedThroughTheSectionEditor)
{
    auto window = open();
    click(*window, "btEdytuj"); // no selection: nothing happens
    EXPECT_TRUE(m_edited.isEmpty());

    m_editorAnswer = [](TTimeLineSection& e) {
        e.EfectName = "Zapach";
        e.DmxChannel = 20;
    };
    click(*window, "btDodaj");
    EXPECT_EQ(m_edited, QStringList{""});
    selectRow(*window, 0);
    m_editorAnswer = [](TTimeLineSection& e) {
        e.EfectName = "Wicher";
        e.EndPosition = e.StartPosition + e.OriginalLength; // what the editor's new mode does
    };
    click(*window, "btEdytuj");
    selectRow(*window, 1);
    m_presenter.boxAnswer = drNo;
    click(*window, "btUsun");
    EXPECT_EQ(m_presenter.calls, QStringList{"box|Czy na pewno usunąć efekt: Woda?"});
    m_presenter.boxAnswer = drYes;
    click(*window, "btUsun");
    EXPECT_EQ(rows(*window),
              (QStringList{"Wicher | DMX kanał: 12 (2)", "Zapach | DMX kanał: 20 (1)"}));

    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    const TSectionList saved = LoadEffects(m_file);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].EfectName, QStringLiteral("Wicher"));
    EXPECT_EQ(saved[0].EndPosition, 30000) << "the duration was not touched";
    EXPECT_EQ(saved[1].DmxChannel, 20);
}

TEST_F(SettingsWndTest, CancelAfterAddingEditingAndDeletingLeavesTheLibraryByteIdentical)
{
    for (const bool escape : {false, true}) {
        auto window = open();
        m_editorAnswer = [](TTimeLineSection& e) { e.EfectName = "Zapach"; };
        click(*window, "btDodaj");
        selectRow(*window, 0);
        click(*window, "btEdytuj");
        m_presenter.boxAnswer = drYes;
        selectRow(*window, 1);
        click(*window, "btUsun");
        ASSERT_EQ(rows(*window).size(), 2);
        if (escape)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            click(*window, "btAnuluj");
        EXPECT_EQ(window->result(), drCancel);
        EXPECT_EQ(ReadFile(m_file), m_original);
    }
    // And "OK" without a change leaves the file alone too.
    auto window = open();
    click(*window, "btOk");
    EXPECT_EQ(ReadFile(m_file), m_original);
}

TEST_F(SettingsWndTest, AMaskThatIsNoAddressKeepsTheWindowOpenOnTheArtNetPage)
{
    auto window = open();
    auto* mask = child<QLineEdit>(*window, "edArtnetMask");
    mask->setText("brodcast");
    click(*window, "btOk");
    EXPECT_EQ(window->result(), 0);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("notice|Nieprawidłowa maska broadcast|"));
    EXPECT_EQ(window->findChild<QStackedWidget*>()->currentWidget()->objectName(),
              QStringLiteral("pgArtNet"));

    mask->setText(" 127.0.0.3 ");
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(m_store.ReadString("Mask", "", kArtNet), QStringLiteral("127.0.0.3"));
}

// The sACN fields of the Art-Net page: a value no receiver takes keeps the window open with
// its notice; the stored values come back when the window opens again.
TEST_F(SettingsWndTest, SacnUniverseAndPriorityAreCheckedOnOk)
{
    m_store.WriteInteger("SacnUniverse", 300, kArtNet);
    auto window = open();
    auto* universe = child<QLineEdit>(*window, "edSacnUniverse");
    auto* priority = child<QLineEdit>(*window, "edSacnPriority");
    EXPECT_EQ(universe->text(), QStringLiteral("300"));
    EXPECT_EQ(priority->text(), QStringLiteral("100"));

    struct TBad
    {
        QLineEdit* field;
        const char* text;
        const char* notice;
    };
    for (const TBad& bad : {TBad{universe, "64000", "Nieprawidłowe uniwersum sACN"},
                            TBad{universe, "-1", "Nieprawidłowe uniwersum sACN"},
                            TBad{priority, "201", "Nieprawidłowy priorytet sACN"},
                            TBad{priority, "", "Nieprawidłowy priorytet sACN"}}) {
        m_presenter.calls.clear();
        const QString before = bad.field->text();
        bad.field->setText(QString::fromLatin1(bad.text));
        click(*window, "btOk");
        EXPECT_TRUE(window->isVisible()) << bad.text;
        ASSERT_EQ(m_presenter.calls.size(), 1) << bad.text;
        EXPECT_TRUE(m_presenter.calls[0].startsWith(QStringLiteral("notice|") +
                                                    QString::fromUtf8(bad.notice)))
            << bad.text;
        bad.field->setText(before);
    }

    universe->setText(" 63999 ");
    priority->setText("0");
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(m_store.ReadInteger("SacnUniverse", 0, kArtNet), 63999);
    EXPECT_EQ(m_store.ReadInteger("SacnPriority", 100, kArtNet), 0);
    auto again = open();
    EXPECT_EQ(child<QLineEdit>(*again, "edSacnUniverse")->text(), QStringLiteral("63999"));
    EXPECT_EQ(child<QLineEdit>(*again, "edSacnPriority")->text(), QStringLiteral("0"));
}

TEST_F(SettingsWndTest, TheTimecodePageShowsTheChaseAndAnLtcSourceNeedsItsFile)
{
    const QString chase = QStringLiteral("Chase");
    m_store.WriteString("Source", "artnet", chase);
    m_store.WriteInteger("FreewheelTime", 3000, chase);
    auto window = open();
    auto* source = child<QComboBox>(*window, "cbChaseSource");
    auto* file = child<QLineEdit>(*window, "edLtcFile");
    EXPECT_EQ(source->currentIndex(), 1);
    EXPECT_FALSE(file->isEnabled()) << "the file belongs to the LTC source";
    EXPECT_EQ(child<QSpinBox>(*window, "seFreewheel")->value(), 3000);
    EXPECT_EQ(child<QSpinBox>(*window, "seJumpThreshold")->value(), 1000);

    source->setCurrentIndex(2);
    EXPECT_TRUE(file->isEnabled());
    click(*window, "btOk");
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("notice|Timecode|"));
    EXPECT_EQ(window->findChild<QStackedWidget*>()->currentWidget()->objectName(),
              QStringLiteral("pgTimecode"));
    EXPECT_EQ(m_store.ReadString("Source", "", chase), QStringLiteral("artnet"));

    file->setText("/kino/ltc.wav");
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(m_store.ReadString("Source", "", chase), QStringLiteral("ltc-file"));
    EXPECT_EQ(m_store.ReadString("LtcFile", "", chase), QStringLiteral("/kino/ltc.wav"));
}

TEST_F(SettingsWndTest, TheTimecodePageTakesTheSoundSourceAndTimecodeOut)
{
    const QString chase = QStringLiteral("Chase");
    auto window = open();
    auto* source = child<QComboBox>(*window, "cbChaseSource");
    auto* device = child<QLineEdit>(*window, "edLtcDevice");
    auto* out = child<QCheckBox>(*window, "chTimecodeOut");
    EXPECT_FALSE(device->isEnabled());
    EXPECT_FALSE(out->isChecked()) << "timecode out is off by default";
    source->setCurrentIndex(3);
    EXPECT_TRUE(device->isEnabled()) << "the device belongs to the sound server's source";
    EXPECT_FALSE(child<QLineEdit>(*window, "edLtcFile")->isEnabled());
    device->setText("kino_ltc.monitor");
    out->toggle();
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(m_store.ReadString("Source", "", chase), QStringLiteral("ltc"));
    EXPECT_EQ(m_store.ReadString("LtcDevice", "", chase), QStringLiteral("kino_ltc.monitor"));
    EXPECT_TRUE(m_store.ReadBool("TimecodeOut", false, chase));
}

TEST_F(SettingsWndTest, ALibraryThatFailedToLoadCannotBeChanged)
{
    WriteFile(m_file, m_original.left(m_original.size() / 2));
    const QByteArray damaged = ReadFile(m_file);
    auto window = open();
    ASSERT_EQ(m_presenter.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls[0].startsWith("error|Błąd wczytywania efektów|"));
    for (const char* name : {"btDodaj", "btEdytuj", "btUsun"})
        EXPECT_FALSE(child<QWidget>(*window, name)->isEnabled()) << name;
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    EXPECT_EQ(ReadFile(m_file), damaged);
}

// The page "Kanały": the stored map as rows, "Dodaj" and "Usuń" through their actions, a wrong
// value refused by "OK" with the page shown, "Anuluj" leaving the file as it was.
TEST_F(SettingsWndTest, TheChannelMapIsEditedOnItsOwnPage)
{
    TFileError error;
    ASSERT_TRUE(WriteChannelMap(m_channelsFile,
                                {{5, "Wiatr", 0, 200, 300, TPauseRule::Rest},
                                 {9, "Fotele", 128, 255, 150, TPauseRule::Hold}},
                                error));
    const QByteArray original = ReadFile(m_channelsFile);
    auto window = open();
    auto* table = child<QTableWidget>(*window, "tbKanaly");
    EXPECT_EQ(table->accessibleName(), QStringLiteral("Kanały"));
    EXPECT_EQ(child<QAbstractButton>(*window, "tabKanaly")->accessibleName(),
              QStringLiteral("Kanały"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Wiatr"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("128"));
    EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(0, 5))->currentText(),
              QStringLiteral("spoczynek"));

    child<QAction>(*window, "actDodajKanal")->trigger();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("1"));
    EXPECT_TRUE(child<QLabel>(*window, "lblOkHint")->isVisible());
    table->item(2, 3)->setText(QStringLiteral("256"));
    click(*window, "btOk");
    EXPECT_EQ(window->result(), 0);
    EXPECT_EQ(m_presenter.calls,
              QStringList{"notice|Nieprawidłowa mapa kanałów|Kanał 1: wartość maksymalna musi "
                          "być liczbą od 0 do 255."});
    EXPECT_EQ(window->findChild<QStackedWidget*>()->currentWidget()->objectName(),
              QStringLiteral("pgKanaly"));
    EXPECT_EQ(ReadFile(m_channelsFile), original);

    table->item(2, 3)->setText(QStringLiteral("180"));
    table->setCurrentCell(0, 0);
    child<QAction>(*window, "actUsunKanal")->trigger();
    click(*window, "btOk");
    EXPECT_EQ(window->result(), drOk);
    TChannelMap map;
    TChannelMapReport report;
    ASSERT_TRUE(ReadChannelMap(m_channelsFile, map, report));
    EXPECT_EQ(map, (TChannelMap{{1, "", 0, 180, 0, TPauseRule::Hold},
                                {9, "Fotele", 128, 255, 150, TPauseRule::Hold}}));

    const QByteArray saved = ReadFile(m_channelsFile);
    window = open();
    child<QAction>(*window, "actDodajKanal")->trigger();
    click(*window, "btAnuluj");
    EXPECT_EQ(window->result(), drCancel);
    EXPECT_EQ(ReadFile(m_channelsFile), saved);
}

} // namespace
