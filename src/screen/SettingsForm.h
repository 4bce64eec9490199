#pragma once
// The values of the settings window "Opcje" and what "OK" does with them. The window shows a
// TSettingsForm read from the store at opening and hands the edited one to Confirm, which
// checks it and writes the store.

#include "core/Language.h"
#include "screen/MonitorChoice.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TMemRegistry;

inline constexpr int kMinFrequency = 10; // ms between Art-Net frame cycles
inline constexpr int kMaxFrequency = 1000;
inline constexpr int kMaxTriggerUniverse = 32767; // 15 bits: Net, Sub-Net and Universe
inline const QString kDefaultMask = QStringLiteral("255.255.255.255");
// The output protocols, as the "Protocol" setting stores them.
inline const QStringList kProtocolTexts = {QStringLiteral("Art-Net"), QStringLiteral("sACN"),
                                           QStringLiteral("both")};
// The sACN universes and priorities a receiver takes (ANSI E1.31).
inline constexpr int kSacnUniverseLast = 63999;
inline constexpr int kSacnPriorityLast = 200;
inline constexpr int kSacnPriorityDefault = 100;

struct TSettingsForm
{
    QString Password; // edPassword: the stored value at opening (masked)
    TMonitorChoice Monitors;
    bool HideCloseButton = false;
    bool ArtNetEnabled = false;
    int Universe = 0; // index in UniverseTexts()
    int Frequency = 100;
    QString Mask = kDefaultMask;
    // Taken when the program starts next: where the engine listens, what it speaks, where it
    // sends besides "Mask".
    QString BindAddress;                  // empty: every local address
    QString Protocol = kProtocolTexts[0]; // one of kProtocolTexts
    bool Discovery = false;
    QString Destinations; // dotted addresses separated by commas; empty: "Mask"
    QString SacnUniverse; // 1..63999; empty: "Universe" + 1
    QString SacnPriority = QString::number(kSacnPriorityDefault); // 0..200
    // The emergency stop's Art-Net channel ("EmergencyUniverse", "EmergencyChannel"; a stored
    // channel 0 is off).
    bool EmergencyTrigger = false;
    int EmergencyUniverse = 0; // 0..32767
    int EmergencyChannel = 1;  // 1..512
    // The interface's language from the next start: the stored choice, else the running one.
    TLanguage Language = TLanguage::Polish;
    friend bool operator==(const TSettingsForm&, const TSettingsForm&) = default;
};

// "00" .. "FF": the 256 entries of cbArtNetUniverse.
QStringList UniverseTexts();

// Four decimal numbers 0..255 with dots between them and no leading zeros (which some readers
// take for octal). A host name is refused: its lookup could hold the engine and the shutdown.
bool IsDottedIpv4(const QString& text);

// Empty, or dotted IPv4 addresses separated by commas (blanks and empty places allowed).
bool IsDottedIpv4List(const QString& text);

// Decimal digits (blanks around them allowed) of a number first..last; nullopt otherwise.
std::optional<int> ParseNumberIn(const QString& text, int first, int last);

// Returns the hash form of a password, or an empty text when hashing failed.
using TPasswordHasher = std::function<QString(const QString&)>;

class TSettingsEdit
{
    Q_DECLARE_TR_FUNCTIONS(TSettingsEdit)

public:
    explicit TSettingsEdit(TMemRegistry& store, TPasswordHasher hasher = {});

    // What the window shows when it opens.
    const TSettingsForm& Shown() const { return m_shown; }

    // "OK". A mask that is not a dotted IPv4 address (after trimming), a local address that is
    // neither empty nor one, a node list with anything else, an sACN universe neither empty
    // nor 1..63999 or an sACN priority not 0..200 shows a notice, writes nothing and returns
    // false: the window stays open. Otherwise writes every value and
    // returns true. A password whose hash fails is reported and the old one kept. A language
    // other than the shown one is stored with a notice that it holds from the next start.
    bool Confirm(const TSettingsForm& form);

private:
    QString passwordToStore(const QString& typed);

    TMemRegistry& m_store;
    TPasswordHasher m_hasher;
    TSettingsForm m_shown;
    QString m_storedPassword;
    TMonitorChoice m_storedMonitors;
};
