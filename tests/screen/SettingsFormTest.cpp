// What the settings window shows for the stored values and what its "OK" writes back.
#include "RecordingPresenter.h"
#include "ui/MemoryBackend.h"

#include "core/MemRegistry.h"
#include "core/PasswordHash.h"
#include "screen/SettingsForm.h"

#include <gtest/gtest.h>

namespace {

const QString kArtNet = QStringLiteral("ArtNet");

class SettingsFormTest : public ::testing::Test
{
protected:
    TSettingsEdit edit(TPasswordHasher hasher = {}) { return TSettingsEdit(m_store, hasher); }
    QString stored(const QString& name, const QString& section = QString())
    {
        return m_store.ReadString(name, QStringLiteral("<none>"), section);
    }
    int storedInt(const QString& name, const QString& section = QString())
    {
        return m_store.ReadInteger(name, -99, section);
    }

    TMemRegistry m_store{QStringLiteral("Software\\Brevon\\Kinetra"),
                         std::make_shared<TMemoryBackend>()};
    TRecordingPresenter m_presenter;
};

TEST_F(SettingsFormTest, AFreshStoreShowsAndWritesTheDefaults)
{
    TSettingsEdit settings = edit();
    const TSettingsForm& shown = settings.Shown();
    EXPECT_EQ(shown.Password, QString());
    EXPECT_EQ(shown.Monitors, (TMonitorChoice{0, 1, 2}));
    EXPECT_FALSE(shown.HideCloseButton);
    EXPECT_FALSE(shown.ArtNetEnabled);
    EXPECT_EQ(shown.Universe, 0);
    EXPECT_EQ(shown.Frequency, 100);
    EXPECT_EQ(shown.Mask, QStringLiteral("255.255.255.255"));

    ASSERT_TRUE(settings.Confirm(shown));
    EXPECT_EQ(stored("Password"), QString());
    EXPECT_EQ(storedInt("MainScreenMonitor"), 0);
    EXPECT_EQ(storedInt("LeftScreenMonitor"), 1);
    EXPECT_EQ(storedInt("RightScreenMonitor"), 2);
    EXPECT_FALSE(m_store.ReadBool("HideCloseButton", true, QString()));
    EXPECT_FALSE(m_store.ReadBool("Enabled", true, kArtNet));
    EXPECT_EQ(storedInt("Universe", kArtNet), 0);
    EXPECT_EQ(storedInt("Frequency", kArtNet), 100);
    EXPECT_EQ(stored("Mask", kArtNet), QStringLiteral("255.255.255.255"));
    EXPECT_EQ(stored(kLanguageKey), QStringLiteral("<none>")) << "the start still chooses";
    EXPECT_TRUE(m_presenter.calls.isEmpty());
}

TEST_F(SettingsFormTest, TheUniverseListHoldsTwoHexDigitsAndRefusesStoredValuesOutOfRange)
{
    const QStringList texts = UniverseTexts();
    ASSERT_EQ(texts.size(), 256);
    EXPECT_EQ(texts[0], QStringLiteral("00"));
    EXPECT_EQ(texts[16], QStringLiteral("10"));
    EXPECT_EQ(texts[171], QStringLiteral("AB"));
    EXPECT_EQ(texts[255], QStringLiteral("FF"));

    for (const auto& [storedUniverse, shown] : {std::pair{16, 16}, {255, 255}, {256, 0}, {-1, 0}}) {
        m_store.WriteInteger("Universe", storedUniverse, kArtNet);
        EXPECT_EQ(edit().Shown().Universe, shown) << storedUniverse;
    }
}

TEST_F(SettingsFormTest, TheIntervalIsShownWithinTheSpinFieldsRange)
{
    for (const auto& [storedMs, shown] : {std::pair{40, 40}, {5, 10}, {5000, 1000}}) {
        m_store.WriteInteger("Frequency", storedMs, kArtNet);
        EXPECT_EQ(edit().Shown().Frequency, shown) << storedMs;
    }
}

TEST_F(SettingsFormTest, AGroupWithoutSelectionKeepsItsStoredMonitor)
{
    m_store.WriteInteger("MainScreenMonitor", 1, QString());
    m_store.WriteInteger("LeftScreenMonitor", 1, QString());
    m_store.WriteInteger("RightScreenMonitor", 0, QString());
    TSettingsEdit settings = edit();
    EXPECT_EQ(settings.Shown().Monitors, (TMonitorChoice{1, kNoMonitor, 0}));
    ASSERT_TRUE(settings.Confirm(settings.Shown()));
    EXPECT_EQ(storedInt("LeftScreenMonitor"), 1); // not -1
    EXPECT_EQ(storedInt("RightScreenMonitor"), 0);
}

TEST_F(SettingsFormTest, TheMaskIsTrimmedAndOnlyADottedIpv4AddressIsAccepted)
{
    TSettingsEdit settings = edit();
    TSettingsForm form = settings.Shown();
    form.Mask = QStringLiteral("  127.0.0.2 ");
    form.Universe = 7;
    ASSERT_TRUE(settings.Confirm(form));
    EXPECT_EQ(stored("Mask", kArtNet), QStringLiteral("127.0.0.2"));

    for (const char* refused :
         {"", "   ", "localhost", "brodcast.local", "192.168.1", "1.2.3.4.5", "256.0.0.1",
          "01.2.3.4", "1..2.3", "1.2.3.-4", "1.2.3.4/24", "1.2.3.4 5", "+1.2.3.4"}) {
        m_presenter.calls.clear();
        form.Mask = QString::fromLatin1(refused);
        form.Universe = 9;
        EXPECT_FALSE(settings.Confirm(form)) << refused;
        ASSERT_EQ(m_presenter.calls.size(), 1) << refused;
        EXPECT_TRUE(m_presenter.calls[0].startsWith("notice|Nieprawidłowa maska broadcast|"));
        EXPECT_EQ(stored("Mask", kArtNet), QStringLiteral("127.0.0.2")) << "nothing written";
        EXPECT_EQ(storedInt("Universe", kArtNet), 7) << "nothing written";
    }
    for (const char* accepted : {"0.0.0.0", "255.255.255.255", "10.0.0.255", "192.168.100.9"})
        EXPECT_TRUE(IsDottedIpv4(QString::fromLatin1(accepted))) << accepted;
}

// The language: the stored one shown (the running one without a setting); another one chosen
// is stored with the notice that it holds from the next start, the shown one writes nothing.
TEST_F(SettingsFormTest, AnotherLanguageIsStoredWithANoticeForTheNextStart)
{
    EXPECT_EQ(edit().Shown().Language, RunningLanguage());
    struct TCase
    {
        const char* stored;
        TLanguage chosen;
        const char* written; // nullptr: no notice
    };
    for (const TCase& c :
         {TCase{"pl", TLanguage::English, "en"}, TCase{"en", TLanguage::Polish, "pl"},
          TCase{"en", TLanguage::English, nullptr}, TCase{"pl", TLanguage::Polish, nullptr}}) {
        m_store.WriteString(kLanguageKey, QString::fromLatin1(c.stored), QString());
        m_presenter.calls.clear();
        TSettingsEdit settings = edit();
        TSettingsForm form = settings.Shown();
        EXPECT_EQ(LanguageCode(form.Language), QString::fromLatin1(c.stored));
        form.Language = c.chosen;
        ASSERT_TRUE(settings.Confirm(form));
        EXPECT_EQ(stored(kLanguageKey), QString::fromLatin1(c.written ? c.written : c.stored));
        EXPECT_EQ(m_presenter.calls,
                  c.written ? QStringList{QStringLiteral("notice|Język|Wybrany język obowiązuje od "
                                                         "następnego uruchomienia programu.")}
                            : QStringList())
            << c.stored << " to " << int(c.chosen);
    }
}

// The emergency stop's channel: off (stored channel 0) unless ticked; what is stored out of
// range is shown off, or brought into range.
TEST_F(SettingsFormTest, TheEmergencyStopChannelRoundTrips)
{
    struct TCase
    {
        int storedUniverse, storedChannel;
        bool shownOn;
        int shownUniverse, shownChannel;
    };
    const TCase cases[] = {
        {0, 0, false, 0, 1},   {3, 17, true, 3, 17},  {2, 512, true, 2, 512},
        {0, 513, false, 0, 1}, {-4, -1, false, 0, 1}, {40000, 9, true, 32767, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.storedChannel);
        m_store.WriteInteger("EmergencyUniverse", c.storedUniverse, kArtNet);
        m_store.WriteInteger("EmergencyChannel", c.storedChannel, kArtNet);
        const TSettingsForm shown = edit().Shown();
        EXPECT_EQ(shown.EmergencyTrigger, c.shownOn);
        EXPECT_EQ(shown.EmergencyUniverse, c.shownUniverse);
        EXPECT_EQ(shown.EmergencyChannel, c.shownChannel);
    }

    TSettingsEdit settings = edit();
    TSettingsForm form = settings.Shown();
    form.EmergencyTrigger = true;
    form.EmergencyUniverse = 5;
    form.EmergencyChannel = 40;
    ASSERT_TRUE(settings.Confirm(form));
    EXPECT_EQ(storedInt("EmergencyUniverse", kArtNet), 5);
    EXPECT_EQ(storedInt("EmergencyChannel", kArtNet), 40);
    form.EmergencyTrigger = false;
    ASSERT_TRUE(settings.Confirm(form));
    EXPECT_EQ(storedInt("EmergencyChannel", kArtNet), 0) << "unticked is off";
}

TEST_F(SettingsFormTest, OutputKeysOfInstallationsRoundTripAndBadAddressesAreRefused)
{
    m_store.WriteString("Protocol", "SACN", kArtNet); // the engine reads it without case
    m_store.WriteString("Destinations", "10.0.0.21,10.0.0.22", kArtNet);
    TSettingsEdit settings = edit();
    TSettingsForm form = settings.Shown();
    EXPECT_EQ(form.Protocol, QStringLiteral("sACN"));
    EXPECT_EQ(form.BindAddress, QString());
    EXPECT_FALSE(form.Discovery);
    EXPECT_EQ(form.Destinations, QStringLiteral("10.0.0.21,10.0.0.22"));

    form.BindAddress = QStringLiteral(" 127.0.0.1 ");
    form.Protocol = QStringLiteral("both");
    form.Discovery = true;
    form.Destinations = QStringLiteral(" 127.0.0.2 ,, 127.0.0.3");
    ASSERT_TRUE(settings.Confirm(form));
    EXPECT_EQ(stored("BindAddress", kArtNet), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(stored("Protocol", kArtNet), QStringLiteral("both"));
    EXPECT_TRUE(m_store.ReadBool("Discovery", false, kArtNet));
    EXPECT_EQ(stored("Destinations", kArtNet), QStringLiteral("127.0.0.2, 127.0.0.3"));
    EXPECT_EQ(TSettingsEdit(m_store).Shown().Destinations, QStringLiteral("127.0.0.2, 127.0.0.3"));

    struct TRefused
    {
        const char* bind;
        const char* destinations;
        const char* notice;
    };
    for (const TRefused& bad : {TRefused{"localhost", "", "Nieprawidłowy adres lokalny"},
                                TRefused{"10.0.0", "", "Nieprawidłowy adres lokalny"},
                                TRefused{"", "10.0.0.21, node-2", "Nieprawidłowa lista węzłów"},
                                TRefused{"", "10.0.0.300", "Nieprawidłowa lista węzłów"}}) {
        m_presenter.calls.clear();
        form.BindAddress = QString::fromLatin1(bad.bind);
        form.Destinations = QString::fromLatin1(bad.destinations);
        form.Protocol = QStringLiteral("Art-Net");
        EXPECT_FALSE(settings.Confirm(form)) << bad.bind << bad.destinations;
        ASSERT_EQ(m_presenter.calls.size(), 1);
        EXPECT_TRUE(m_presenter.calls[0].startsWith(QStringLiteral("notice|") +
                                                    QString::fromUtf8(bad.notice)));
        EXPECT_EQ(stored("Protocol", kArtNet), QStringLiteral("both")) << "nothing written";
    }
}

TEST_F(SettingsFormTest, SacnUniverseAndPriorityRoundTripAndBadValuesAreRefused)
{
    // Stored values no receiver takes open as the defaults.
    m_store.WriteInteger("SacnUniverse", 70000, kArtNet);
    m_store.WriteInteger("SacnPriority", 250, kArtNet);
    TSettingsEdit settings = edit();
    TSettingsForm form = settings.Shown();
    EXPECT_EQ(form.SacnUniverse, QString());
    EXPECT_EQ(form.SacnPriority, QStringLiteral("100"));

    struct TCase
    {
        const char* universe;
        const char* priority;
        const char* notice; // nullptr: accepted
        int storedUniverse;
        int storedPriority;
    };
    const TCase cases[] = {
        {"", "100", nullptr, 0, 100},    // empty: the Art-Net universe + 1
        {" 300 ", "0", nullptr, 300, 0}, // blanks around a number are fine
        {"1", "200", nullptr, 1, 200},   // both ends of both ranges
        {"63999", "100", nullptr, 63999, 100},
        {"0", "100", "Nieprawidłowe uniwersum sACN", 63999, 100},
        {"64000", "100", "Nieprawidłowe uniwersum sACN", 63999, 100},
        {"+5", "100", "Nieprawidłowe uniwersum sACN", 63999, 100},
        {"3a", "100", "Nieprawidłowe uniwersum sACN", 63999, 100},
        {"1", "201", "Nieprawidłowy priorytet sACN", 63999, 100},
        {"1", "-1", "Nieprawidłowy priorytet sACN", 63999, 100},
        {"1", "", "Nieprawidłowy priorytet sACN", 63999, 100},
    };
    for (const TCase& c : cases) {
        m_presenter.calls.clear();
        form.SacnUniverse = QString::fromLatin1(c.universe);
        form.SacnPriority = QString::fromLatin1(c.priority);
        EXPECT_EQ(settings.Confirm(form), c.notice == nullptr) << c.universe << "/" << c.priority;
        if (c.notice) {
            ASSERT_EQ(m_presenter.calls.size(), 1);
            EXPECT_TRUE(m_presenter.calls[0].startsWith(QStringLiteral("notice|") +
                                                        QString::fromUtf8(c.notice)));
        }
        EXPECT_EQ(m_store.ReadInteger("SacnUniverse", -1, kArtNet), c.storedUniverse) << c.universe;
        EXPECT_EQ(m_store.ReadInteger("SacnPriority", -1, kArtNet), c.storedPriority) << c.priority;
    }
    EXPECT_EQ(TSettingsEdit(m_store).Shown().SacnUniverse, QStringLiteral("63999"));
}

// A hasher that fails, as libsodium does when it cannot allocate its memory.
QString failingHash(const QString&)
{
    return QString();
}

TEST_F(SettingsFormTest, PasswordCases)
{
    const QString oldHash = HashPassword(QStringLiteral("stare"));
    ASSERT_TRUE(IsPasswordHash(oldHash));
    struct TCase
    {
        const char* what;
        QString storedBefore;
        std::optional<QString> typed; // nullopt: the field is left as it was shown
        TPasswordHasher hasher;
        QString accepts;   // a password the stored value accepts afterwards
        QString refuses;   // and one it refuses
        bool keepsExactly; // the stored value stays byte for byte
        bool reportsError;
    };
    const TCase cases[] = {
        {"no password, untouched", "", std::nullopt, {}, "", "", true, false},
        {"hash, untouched", oldHash, std::nullopt, {}, "STARE", "nowe", true, false},
        {"plain from an older store, untouched: hashed",
         "stare",
         std::nullopt,
         {},
         "Stare",
         "nowe",
         false,
         false},
        {"typed with blanks: hashed without them",
         oldHash,
         " Nowe ",
         {},
         "nowe",
         " nowe ",
         false,
         false},
        {"emptied: no lock", oldHash, "", {}, "", "", false, false},
        {"only blanks: no lock", oldHash, "   ", {}, "", "", false, false},
        {"hash fails for a typed one: old kept", oldHash, "nowe", failingHash, "stare", "nowe",
         true, true},
        {"hash fails for a plain one: old kept", "stare", std::nullopt, failingHash, "stare",
         "nowe", true, true},
    };
    for (const TCase& c : cases) {
        m_presenter.calls.clear();
        m_store.WriteString("Password", c.storedBefore, QString());
        TSettingsEdit settings = edit(c.hasher);
        TSettingsForm form = settings.Shown();
        EXPECT_EQ(form.Password, c.storedBefore) << c.what;
        if (c.typed)
            form.Password = *c.typed;
        ASSERT_TRUE(settings.Confirm(form)) << c.what;

        const QString after = stored("Password");
        if (c.keepsExactly) {
            EXPECT_EQ(after, c.storedBefore) << c.what;
        }
        EXPECT_TRUE(after.isEmpty() || IsPasswordHash(after) || c.reportsError) << c.what;
        EXPECT_TRUE(CheckPassword(c.accepts, after)) << c.what;
        if (!after.isEmpty()) {
            EXPECT_FALSE(CheckPassword(c.refuses, after)) << c.what;
        } else {
            EXPECT_TRUE(c.accepts.isEmpty()) << c.what;
        }
        EXPECT_EQ(m_presenter.calls.size(), c.reportsError ? 1 : 0) << c.what;
        if (c.reportsError && !m_presenter.calls.isEmpty()) {
            EXPECT_TRUE(m_presenter.calls[0].startsWith("error|Błąd zapisu hasła|")) << c.what;
        }
    }
}

} // namespace
