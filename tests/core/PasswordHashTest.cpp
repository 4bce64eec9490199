#include "core/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, HashRoundTripWithAsciiCaseFolding)
{
    const QString password = QString::fromUtf8("Tajne-Łoś9");
    const QString hash = HashPassword(password);
    ASSERT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    EXPECT_TRUE(IsPasswordHash(hash));
    EXPECT_FALSE(hash.contains("Tajne", Qt::CaseInsensitive));
    EXPECT_NE(HashPassword(password), hash); // salted

    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"Tajne-Łoś9", true},  {"TAJNE-Łoś9", true}, {"tajne-Łoś9", true}, {"tajne-łoś9", false},
        {"Tajne-ŁOŚ9", false}, {"Tajne-Łoś", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckPassword(QString::fromUtf8(c.typed), hash), c.accepted) << c.typed;
}

TEST(PasswordHash, LegacyPlainAndEmptyStoredValues)
{
    const struct
    {
        const char* typed;
        const char* stored;
        bool accepted;
    } cases[] = {
        {"anything", "", true},
        {"", "", true},
        {"kinetra", "KiNeTrA", true},
        {"żółw", "ŻÓŁW", false},
        {"żółw", "żółw", true},
        {"kinetra", "kinetra2", false},
        {"", "x", false},
        // Looks like a hash but is not one libsodium can verify: compared as plain text.
        {"$argon2id$broken", "$argon2id$broken", true},
        {"other", "$argon2id$broken", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckPassword(QString::fromUtf8(c.typed), QString::fromUtf8(c.stored)),
                  c.accepted)
            << c.typed << " / " << c.stored;
    }
    EXPECT_FALSE(IsPasswordHash("$argon2id$broken"));
    EXPECT_FALSE(IsPasswordHash("$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA"));
    EXPECT_FALSE(IsPasswordHash(""));
}

} // namespace
