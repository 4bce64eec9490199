#pragma once
// The remote control's access key. A new key is random (130 bits as 26 characters of the
// base-32 alphabet A-Z 2-7, which the settings password's folding of a-z to A-Z leaves
// whole, so a key typed in lower case still fits) and is stored only as its hash, made as
// the settings password's is.
//
// Checking a key against that hash takes a tenth of a second, too long for every request on
// the main thread: a key that fitted once is remembered for this run as its SHA-256, and
// every address has only a few wrong keys a minute before it is refused unchecked. A key
// not of the key's form is wrong without a check, and all addresses together get only
// kChecksAllowed checks a minute, so no flood of addresses holds the main thread long.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>

QString NewRemoteAccessKey();

enum class TRemoteKeyAnswer
{
    Accepted,
    Wrong,
    Limited, // too many wrong keys from this address, or from all, lately; not checked
};

class TRemoteKeyCheck
{
public:
    static constexpr int kWrongKeysAllowed = 5;
    static constexpr int64_t kWindowMs = 60'000;
    static constexpr int kChecksAllowed = 20;
    static constexpr qsizetype kAddressesKept = 1024; // the oldest are forgotten beyond this

    // An empty hash accepts nothing: no key has been made yet.
    explicit TRemoteKeyCheck(QString storedHash);

    TRemoteKeyAnswer Check(const QString& address, const QString& key, int64_t nowMs);

private:
    bool limited(const QString& address, int64_t nowMs);
    bool checksExhausted(int64_t nowMs);
    void recordWrong(const QString& address, int64_t nowMs);

    QString m_storedHash;
    QByteArray m_acceptedDigest;
    QHash<QString, std::deque<int64_t>> m_wrongTimes; // per address, oldest first
    std::deque<int64_t> m_checkTimes;                 // of every address, oldest first
};
