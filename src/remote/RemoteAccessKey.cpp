#include "remote/RemoteAccessKey.h"

#include "core/AsciiCase.h"
#include "core/PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace {

constexpr int kKeyCharacters = 26;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

bool hasKeyForm(const QString& key)
{
    if (key.size() != kKeyCharacters)
        return false;
    const QString upper = UpperAscii(key);
    return std::all_of(upper.begin(), upper.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('2') && c <= QLatin1Char('7'));
    });
}

QByteArray digestOf(const QString& key)
{
    return QCryptographicHash::hash(UpperAscii(key).toUtf8(), QCryptographicHash::Sha256);
}

// Compares every byte, so the time taken says nothing about where they differ.
bool sameDigest(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString NewRemoteAccessKey()
{
    QString key;
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < kKeyCharacters; ++i)
        key += QLatin1Char(kAlphabet[random->bounded(32)]);
    return key;
}

TRemoteKeyCheck::TRemoteKeyCheck(QString storedHash) : m_storedHash(std::move(storedHash)) {}

TRemoteKeyAnswer TRemoteKeyCheck::Check(const QString& address, const QString& key, int64_t nowMs)
{
    if (!m_acceptedDigest.isEmpty() && sameDigest(digestOf(key), m_acceptedDigest))
        return TRemoteKeyAnswer::Accepted;
    if (limited(address, nowMs))
        return TRemoteKeyAnswer::Limited;
    if (hasKeyForm(key) && IsPasswordHash(m_storedHash)) {
        if (checksExhausted(nowMs))
            return TRemoteKeyAnswer::Limited;
        m_checkTimes.push_back(nowMs);
        if (CheckPassword(key, m_storedHash)) {
            m_acceptedDigest = digestOf(key);
            return TRemoteKeyAnswer::Accepted;
        }
    }
    recordWrong(address, nowMs);
    return TRemoteKeyAnswer::Wrong;
}

bool TRemoteKeyCheck::limited(const QString& address, int64_t nowMs)
{
    const auto found = m_wrongTimes.find(address);
    if (found == m_wrongTimes.end())
        return false;
    std::deque<int64_t>& times = found.value();
    while (!times.empty() && nowMs - times.front() >= kWindowMs)
        times.pop_front();
    if (times.empty()) {
        m_wrongTimes.erase(found);
        return false;
    }
    return times.size() >= size_t(kWrongKeysAllowed);
}

bool TRemoteKeyCheck::checksExhausted(int64_t nowMs)
{
    while (!m_checkTimes.empty() && nowMs - m_checkTimes.front() >= kWindowMs)
        m_checkTimes.pop_front();
    return m_checkTimes.size() >= size_t(kChecksAllowed);
}

void TRemoteKeyCheck::recordWrong(const QString& address, int64_t nowMs)
{
    if (!m_wrongTimes.contains(address) && m_wrongTimes.size() >= kAddressesKept) {
        // Forget the address whose last wrong key is oldest.
        auto oldest = m_wrongTimes.begin();
        for (auto it = m_wrongTimes.begin(); it != m_wrongTimes.end(); ++it)
            if (it.value().back() < oldest.value().back())
                oldest = it;
        m_wrongTimes.erase(oldest);
    }
    m_wrongTimes[address].push_back(nowMs);
}
