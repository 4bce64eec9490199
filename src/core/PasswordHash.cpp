#include "core/PasswordHash.h"

#include "core/AsciiCase.h"

#include <QByteArray>
#include <sodium.h>

namespace {

// Interactive limits: about a tenth of a second and 64 MiB per check, fine for a dialog.
const unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The bytes that are hashed: UTF-8 of the password with only a-z folded to A-Z. Wiped when
// it goes out of scope.
class TFoldedPassword
{
public:
    explicit TFoldedPassword(const QString& password)
    {
        QString upper = UpperAscii(password);
        m_bytes = upper.toUtf8();
        sodium_memzero(upper.data(), size_t(upper.size()) * sizeof(QChar));
    }
    ~TFoldedPassword() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    TFoldedPassword(const TFoldedPassword&) = delete;
    TFoldedPassword& operator=(const TFoldedPassword&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }
    bool operator==(const TFoldedPassword& other) const { return m_bytes == other.m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QString HashPassword(const QString& password)
{
    if (!sodiumReady())
        return QString();
    const TFoldedPassword folded(password);
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, folded.data(), folded.size(), kOpsLimit, kMemLimit) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool IsPasswordHash(const QString& stored)
{
    if (!stored.startsWith(QLatin1String("$argon2id$")) || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    if (!sodiumReady())
        return false;
    // -1 means the text is not a hash libsodium can verify; 0 and 1 only say whether the
    // limits match the current ones.
    const QByteArray text = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(text.constData(), kOpsLimit, kMemLimit) != -1;
}

bool CheckPassword(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return true;
    const TFoldedPassword folded(typed);
    if (IsPasswordHash(stored)) {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), folded.data(), folded.size()) == 0;
    }
    return folded == TFoldedPassword(stored);
}
