#include "screen/SettingsForm.h"

#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/PasswordHash.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kRoot;
const QString kArtNet = QStringLiteral("ArtNet");

} // namespace

QStringList UniverseTexts()
{
    QStringList texts;
    for (int universe = 0; universe < 256; ++universe)
        texts << QStringLiteral("%1").arg(universe, 2, 16, QLatin1Char('0')).toUpper();
    return texts;
}

bool IsDottedIpv4(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        if (!part.match(p).hasMatch() || p.toInt() > 255)
            return false;
    }
    return true;
}

bool IsDottedIpv4List(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(','));
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.trimmed().isEmpty() || IsDottedIpv4(part.trimmed());
    });
}

std::optional<int> ParseNumberIn(const QString& text, int first, int last)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString number = text.trimmed();
    if (!digits.match(number).hasMatch())
        return std::nullopt;
    const int value = number.toInt();
    if (value < first || value > last)
        return std::nullopt;
    return value;
}

TSettingsEdit::TSettingsEdit(TMemRegistry& store, TPasswordHasher hasher)
    : m_store(store), m_hasher(hasher ? std::move(hasher) : TPasswordHasher(&HashPassword))
{
    m_storedPassword = m_store.ReadString(QStringLiteral("Password"), QString(), kRoot);
    m_storedMonitors.MainScreen =
        m_store.ReadInteger(QStringLiteral("MainScreenMonitor"), 0, kRoot);
    m_storedMonitors.LeftImage = m_store.ReadInteger(QStringLiteral("LeftScreenMonitor"), 1, kRoot);
    m_storedMonitors.RightImage =
        m_store.ReadInteger(QStringLiteral("RightScreenMonitor"), 2, kRoot);

    m_shown.Password = m_storedPassword;
    m_shown.Monitors = ShownMonitorChoice(m_storedMonitors.MainScreen, m_storedMonitors.LeftImage,
                                          m_storedMonitors.RightImage);
    m_shown.HideCloseButton = m_store.ReadBool(QStringLiteral("HideCloseButton"), false, kRoot);
    m_shown.ArtNetEnabled = m_store.ReadBool(QStringLiteral("Enabled"), false, kArtNet);
    const int universe = m_store.ReadInteger(QStringLiteral("Universe"), 0, kArtNet);
    m_shown.Universe = universe >= 0 && universe <= 255 ? universe : 0;
    m_shown.Frequency =
        qBound(kMinFrequency, m_store.ReadInteger(QStringLiteral("Frequency"), 100, kArtNet),
               kMaxFrequency);
    m_shown.Mask = m_store.ReadString(QStringLiteral("Mask"), kDefaultMask, kArtNet);
    m_shown.BindAddress = m_store.ReadString(QStringLiteral("BindAddress"), QString(), kArtNet);
    const QString protocol =
        m_store.ReadString(QStringLiteral("Protocol"), kProtocolTexts[0], kArtNet).trimmed();
    for (const QString& known : kProtocolTexts) {
        if (protocol.compare(known, Qt::CaseInsensitive) == 0)
            m_shown.Protocol = known;
    }
    m_shown.Discovery = m_store.ReadBool(QStringLiteral("Discovery"), false, kArtNet);
    m_shown.Destinations = m_store.ReadString(QStringLiteral("Destinations"), QString(), kArtNet);
    const int sacnUniverse = m_store.ReadInteger(QStringLiteral("SacnUniverse"), 0, kArtNet);
    if (sacnUniverse >= 1 && sacnUniverse <= kSacnUniverseLast)
        m_shown.SacnUniverse = QString::number(sacnUniverse);
    const int priority =
        m_store.ReadInteger(QStringLiteral("SacnPriority"), kSacnPriorityDefault, kArtNet);
    m_shown.SacnPriority = QString::number(
        priority >= 0 && priority <= kSacnPriorityLast ? priority : kSacnPriorityDefault);
    const int channel = m_store.ReadInteger(QStringLiteral("EmergencyChannel"), 0, kArtNet);
    m_shown.EmergencyTrigger = channel >= 1 && channel <= 512;
    m_shown.EmergencyChannel = m_shown.EmergencyTrigger ? channel : 1;
    m_shown.Language =
        LanguageOfCode(m_store.ReadString(kLanguageKey, QString(), kRoot), RunningLanguage());
    m_shown.EmergencyUniverse =
        qBound(0, m_store.ReadInteger(QStringLiteral("EmergencyUniverse"), 0, kArtNet),
               kMaxTriggerUniverse);
}

bool TSettingsEdit::Confirm(const TSettingsForm& form)
{
    const QString mask = form.Mask.trimmed();
    if (!IsDottedIpv4(mask)) {
        ShowNotice(tr("Nieprawidłowa maska broadcast"),
                   tr("Wprowadź adres IPv4: cztery liczby od 0 do 255 rozdzielone "
                      "kropkami, na przykład 255.255.255.255."));
        return false;
    }
    const QString bindAddress = form.BindAddress.trimmed();
    if (!bindAddress.isEmpty() && !IsDottedIpv4(bindAddress)) {
        ShowNotice(tr("Nieprawidłowy adres lokalny"),
                   tr("Wprowadź adres IPv4 tego komputera albo zostaw pole puste "
                      "(wszystkie adresy)."));
        return false;
    }
    if (!IsDottedIpv4List(form.Destinations)) {
        ShowNotice(tr("Nieprawidłowa lista węzłów"),
                   tr("Wprowadź adresy IPv4 rozdzielone przecinkami, na przykład "
                      "10.0.0.21, 10.0.0.22, albo zostaw pole puste."));
        return false;
    }
    const std::optional<int> sacnUniverse =
        form.SacnUniverse.trimmed().isEmpty()
            ? std::optional<int>(0)
            : ParseNumberIn(form.SacnUniverse, 1, kSacnUniverseLast);
    if (!sacnUniverse) {
        ShowNotice(tr("Nieprawidłowe uniwersum sACN"),
                   tr("Wprowadź liczbę od 1 do 63999 albo zostaw pole puste "
                      "(uniwersum Art-Net + 1)."));
        return false;
    }
    const std::optional<int> priority = ParseNumberIn(form.SacnPriority, 0, kSacnPriorityLast);
    if (!priority) {
        ShowNotice(tr("Nieprawidłowy priorytet sACN"),
                   tr("Wprowadź liczbę od 0 do 200 (zwykle 100)."));
        return false;
    }
    m_store.WriteString(QStringLiteral("Password"), passwordToStore(form.Password), kRoot);
    m_store.WriteInteger(QStringLiteral("MainScreenMonitor"),
                         MonitorToStore(form.Monitors.MainScreen, m_storedMonitors.MainScreen),
                         kRoot);
    m_store.WriteInteger(QStringLiteral("LeftScreenMonitor"),
                         MonitorToStore(form.Monitors.LeftImage, m_storedMonitors.LeftImage),
                         kRoot);
    m_store.WriteInteger(QStringLiteral("RightScreenMonitor"),
                         MonitorToStore(form.Monitors.RightImage, m_storedMonitors.RightImage),
                         kRoot);
    m_store.WriteBool(QStringLiteral("Enabled"), form.ArtNetEnabled, kArtNet);
    m_store.WriteInteger(QStringLiteral("Universe"), form.Universe, kArtNet);
    m_store.WriteInteger(QStringLiteral("Frequency"), form.Frequency, kArtNet);
    m_store.WriteString(QStringLiteral("Mask"), mask, kArtNet);
    m_store.WriteString(QStringLiteral("BindAddress"), bindAddress, kArtNet);
    m_store.WriteString(QStringLiteral("Protocol"),
                        kProtocolTexts.contains(form.Protocol) ? form.Protocol : kProtocolTexts[0],
                        kArtNet);
    m_store.WriteBool(QStringLiteral("Discovery"), form.Discovery, kArtNet);
    m_store.WriteInteger(QStringLiteral("EmergencyUniverse"),
                         qBound(0, form.EmergencyUniverse, kMaxTriggerUniverse), kArtNet);
    m_store.WriteInteger(QStringLiteral("EmergencyChannel"),
                         form.EmergencyTrigger ? qBound(1, form.EmergencyChannel, 512) : 0,
                         kArtNet);
    QStringList destinations;
    for (const QString& part : form.Destinations.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            destinations << part.trimmed();
    m_store.WriteString(QStringLiteral("Destinations"), destinations.join(QStringLiteral(", ")),
                        kArtNet);
    m_store.WriteInteger(QStringLiteral("SacnUniverse"), *sacnUniverse, kArtNet);
    m_store.WriteInteger(QStringLiteral("SacnPriority"), *priority, kArtNet);
    m_store.WriteBool(QStringLiteral("HideCloseButton"), form.HideCloseButton, kRoot);
    if (form.Language != m_shown.Language) {
        m_store.WriteString(kLanguageKey, LanguageCode(form.Language), kRoot);
        ShowNotice(tr("Język"),
                   tr("Wybrany język obowiązuje od następnego uruchomienia programu."));
    }
    return true;
}

// The field untouched keeps the stored password (hashing one an older store kept in plain
// text); a typed one is stored trimmed and hashed, an empty one removes the lock.
QString TSettingsEdit::passwordToStore(const QString& typed)
{
    QString plain;
    if (typed == m_shown.Password) {
        if (m_storedPassword.isEmpty() || IsPasswordHash(m_storedPassword))
            return m_storedPassword;
        plain = m_storedPassword;
    } else {
        plain = typed.trimmed();
        if (plain.isEmpty())
            return QString();
    }
    const QString hash = m_hasher(plain);
    if (!hash.isEmpty())
        return hash;
    // An empty value would remove the lock the operator meant to set.
    ShowErrorDialog(nullptr, tr("Błąd zapisu hasła"),
                    tr("Nie udało się zabezpieczyć hasła. Pozostaje dotychczasowe "
                       "hasło."));
    return m_storedPassword;
}
