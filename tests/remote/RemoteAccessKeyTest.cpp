// The access key: its form, the check against the stored hash, and the limit on wrong keys
// per address.
#include "remote/RemoteAccessKey.h"

#include "core/PasswordHash.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks key creation on its own, then drives TRemoteKeyCheck with one key and its hash shared by
// the whole fixture suite. A test builds its own checker, so wrong keys counted in one test never
// carry over into the next. The caller passes the time in milliseconds as the last argument of
// Check, which lets a whole minute go by without waiting. The order of calls within a test
// matters, because an answer depends on the wrong keys and checks that came before it.
TEST(RemoteAccessKey, NewKeysAreLongRandomAndSurviveTheFolding)
{
    QSet<QString> keys;
    for (int i = 0; i < 20; ++i) {
        const QString key = NewRemoteAccessKey();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z2-7]{26}$")).match(key).hasMatch())
            << key.toStdString();
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 20);
}

class RemoteKeyCheckTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static pointers, because this runs once before the first test's fixture object exists;
        // TearDownTestSuite frees both after the last.
        key = new QString(NewRemoteAccessKey());
        hash = new QString(HashPassword(*key));
    }
    static void TearDownTestSuite()
    {
        delete key;
        delete hash;
    }
    static QString* key;
    static QString* hash;
};

QString* RemoteKeyCheckTest::key = nullptr;
QString* RemoteKeyCheckTest::hash = nullptr;

TEST_F(RemoteKeyCheckTest, TheKeyFitsInEitherCaseAndNothingElseDoes)
{
    TRemoteKeyCheck check(*hash);
    EXPECT_EQ(check.Check("10.0.0.1", QString(), 0), TRemoteKeyAnswer::Wrong);
    // One character short of the 26 is already wrong.
    EXPECT_EQ(check.Check("10.0.0.1", key->left(25), 0), TRemoteKeyAnswer::Wrong);
    EXPECT_EQ(check.Check("10.0.0.1", *key, 0), TRemoteKeyAnswer::Accepted);
    EXPECT_EQ(check.Check("10.0.0.2", key->toLower(), 0), TRemoteKeyAnswer::Accepted);
    EXPECT_EQ(check.Check("10.0.0.2", *hash, 0), TRemoteKeyAnswer::Wrong) << "the hash is no key";
}

TEST_F(RemoteKeyCheckTest, WithoutAStoredKeyNothingIsAccepted)
{
    // Braces are needed: with round brackets around QString() this line would declare a function.
    TRemoteKeyCheck none{QString()};
    EXPECT_EQ(none.Check("10.0.0.1", QString(), 0), TRemoteKeyAnswer::Wrong);
    EXPECT_EQ(none.Check("10.0.0.1", *key, 0), TRemoteKeyAnswer::Wrong);
    // A plain text where the hash belongs is no key either.
    TRemoteKeyCheck plain(*key);
    EXPECT_EQ(plain.Check("10.0.0.1", *key, 0), TRemoteKeyAnswer::Wrong);
}

TEST_F(RemoteKeyCheckTest, WrongKeysAreLimitedPerAddressForAMinute)
{
    TRemoteKeyCheck check(*hash);
    // The wrong keys come a second apart from 0 ms on, so only the first has expired when the
    // window ends.
    for (int i = 0; i < TRemoteKeyCheck::kWrongKeysAllowed; ++i)
        EXPECT_EQ(check.Check("10.0.0.1", "WRONG", i * 1000), TRemoteKeyAnswer::Wrong) << i;
    EXPECT_EQ(check.Check("10.0.0.1", "WRONG", 5000), TRemoteKeyAnswer::Limited);
    EXPECT_EQ(check.Check("10.0.0.1", *key, 5000), TRemoteKeyAnswer::Limited)
        << "a limited address is not even checked";
    EXPECT_EQ(check.Check("10.0.0.2", *key, 5000), TRemoteKeyAnswer::Accepted)
        << "another address is not held back";
    // Once the right key is known, it passes from anywhere.
    EXPECT_EQ(check.Check("10.0.0.1", *key, 6000), TRemoteKeyAnswer::Accepted);
    // The oldest wrong key leaves the window a minute after it came.
    EXPECT_EQ(check.Check("10.0.0.1", "WRONG", TRemoteKeyCheck::kWindowMs - 1),
              TRemoteKeyAnswer::Limited);
    // Only the key of 0 ms has expired, yet that is enough: attempts answered Limited are not
    // counted themselves, or the address would still be full here.
    EXPECT_EQ(check.Check("10.0.0.1", "WRONG", TRemoteKeyCheck::kWindowMs),
              TRemoteKeyAnswer::Wrong);
}

TEST_F(RemoteKeyCheckTest, AFloodOfAddressesIsForgottenOldestFirst)
{
    TRemoteKeyCheck check(*hash);
    for (int i = 0; i < TRemoteKeyCheck::kWrongKeysAllowed; ++i)
        check.Check("10.9.9.9", "WRONG", 0);
    // The address must be limited first, or the Wrong at the end would prove nothing.
    ASSERT_EQ(check.Check("10.9.9.9", "WRONG", 1), TRemoteKeyAnswer::Limited);
    // The index is spread over the last two octets: 300 gives 10.1.1.44.
    for (int i = 0; i < TRemoteKeyCheck::kAddressesKept; ++i)
        check.Check(QStringLiteral("10.1.%1.%2").arg(i / 256).arg(i % 256), "WRONG", 10 + i);
    EXPECT_EQ(check.Check("10.9.9.9", "WRONG", 2000), TRemoteKeyAnswer::Wrong);
}

TEST_F(RemoteKeyCheckTest, AllAddressesTogetherGetOnlySoManyChecksAMinute)
{
    TRemoteKeyCheck check(*hash);
    // It has the key's form, 26 characters of the alphabet, so it costs a real check against the
    // hash.
    const QString wrong(26, QLatin1Char('A'));
    // A new address each time keeps the limit per address out of play.
    for (int i = 0; i < TRemoteKeyCheck::kChecksAllowed; ++i)
        EXPECT_EQ(check.Check(QStringLiteral("10.2.0.%1").arg(i), wrong, 0),
                  TRemoteKeyAnswer::Wrong);
    EXPECT_EQ(check.Check("10.3.0.1", *key, 1), TRemoteKeyAnswer::Limited);
    EXPECT_EQ(check.Check("10.3.0.1", "SHORT", 1), TRemoteKeyAnswer::Wrong)
        << "what is not of the key's form needs no check";
    // The checks made at 0 ms have left the window, so the right key is looked at again.
    EXPECT_EQ(check.Check("10.3.0.1", *key, TRemoteKeyCheck::kWindowMs),
              TRemoteKeyAnswer::Accepted);
}

} // namespace
