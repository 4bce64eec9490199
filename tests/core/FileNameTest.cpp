// File names are bytes: every byte string comes back exactly from its QString, valid UTF-8
// reads as Qt reads it, and the bytes that are not UTF-8 show readable in messages.

#include "core/FileName.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString units(std::initializer_list<char16_t> list)
{
    QString text;
    for (char16_t unit : list)
        text += QChar(unit);
    return text;
}

struct TDecodeCase
{
    const char* what;
    QByteArray bytes;
    QString decoded;
    bool raw; // holds bytes that are not UTF-8
};

TEST(FileName, DecodesEachInvalidByteToItsEscapeAndEncodesItBack)
{
    const QString ascii = QStringLiteral("-name.scr");
    const TDecodeCase cases[] = {
        {"plain ASCII", "show.scr", "show.scr", false},
        {"Polish letters", "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", QString::fromUtf8("zażółć"),
         false},
        {"four-byte character", "\xf0\x9f\x8e\xac", QString::fromUtf8("\xf0\x9f\x8e\xac"), false},
        {"Latin-1 bytes", "\xff\xfe-name.scr", units({0xDCFF, 0xDCFE}) + ascii, true},
        {"lone continuation byte", "a\x80", units({'a', 0xDC80}), true},
        {"sequence cut at the end", "a\xe2\x82", units({'a', 0xDCE2, 0xDC82}), true},
        {"sequence cut by ASCII", "\xe2\x82-", units({0xDCE2, 0xDC82, '-'}), true},
        {"overlong slash", "\xc0\xaf", units({0xDCC0, 0xDCAF}), true},
        {"encoded surrogate", "\xed\xa0\x80", units({0xDCED, 0xDCA0, 0xDC80}), true},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", units({0xDCF4, 0xDC90, 0xDC80, 0xDC80}), true},
        {"byte order mark kept", "\xef\xbb\xbfx", units({0xFEFF, 'x'}), false},
        {"valid after invalid", "\xff\xc3\xa9", units({0xDCFF, 0x00E9}), true},
        {"empty", "", "", false},
    };
    for (const TDecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeFileName(c.bytes), c.decoded);
        EXPECT_EQ(EncodeFileName(c.decoded), c.bytes);
        EXPECT_EQ(HasRawBytes(c.decoded), c.raw);
    }
}

// Checks one byte string against the two promises: the exact way back, and Qt's reading of
// valid UTF-8 (Qt drops a leading byte order mark, which a file name must keep).
testing::AssertionResult roundTripsAndReadsAsQt(const QByteArray& bytes)
{
    const QString decoded = DecodeFileName(bytes);
    if (EncodeFileName(decoded) != bytes)
        return testing::AssertionFailure() << "no way back for " << bytes.toHex().constData();
    if (bytes.startsWith("\xef\xbb\xbf") || bytes.contains("\xef\xbf\xbd"))
        return testing::AssertionSuccess();
    const QString qt = QString::fromUtf8(bytes);
    if (HasRawBytes(decoded) != qt.contains(QChar::ReplacementCharacter))
        return testing::AssertionFailure()
               << "validity differs from Qt's for " << bytes.toHex().constData();
    if (!HasRawBytes(decoded) && decoded != qt)
        return testing::AssertionFailure() << "reads unlike Qt: " << bytes.toHex().constData();
    return testing::AssertionSuccess();
}

TEST(FileName, EveryShortByteStringRoundTrips)
{
    QByteArray bytes(2, '\0');
    for (int first = 0; first < 256; ++first) {
        ASSERT_TRUE(roundTripsAndReadsAsQt(QByteArray(1, char(first))));
        for (int second = 0; second < 256; ++second) {
            bytes[0] = char(first);
            bytes[1] = char(second);
            ASSERT_TRUE(roundTripsAndReadsAsQt(bytes));
        }
    }
}

TEST(FileName, GeneratedByteStringsRoundTrip)
{
    // Mostly bytes from the multi-byte ranges, so that long valid and broken sequences mix.
    QRandomGenerator random(20261220);
    for (int i = 0; i < 200000; ++i) {
        QByteArray bytes(random.bounded(1, 12), '\0');
        for (char& byte : bytes)
            byte =
                char(random.bounded(4) == 0 ? random.bounded(0x80) : random.bounded(0x80, 0x100));
        ASSERT_TRUE(roundTripsAndReadsAsQt(bytes));
    }
}

TEST(FileName, TextWithoutRawBytesEncodesAsUtf8)
{
    const QString texts[] = {QString::fromUtf8("Film ż \xf0\x9f\x8e\xac.mp4"),
                             QStringLiteral("a b"), QString(QChar::ReplacementCharacter)};
    for (const QString& text : texts) {
        EXPECT_EQ(EncodeFileName(text), text.toUtf8());
        EXPECT_FALSE(HasRawBytes(text));
        EXPECT_EQ(ReadableText(text), text);
    }
}

TEST(FileName, ReadableTextShowsRawBytesAsReplacementCharacters)
{
    const QString name = DecodeFileName("\xff\xfe-name.scr");
    EXPECT_EQ(ReadableText("no such file: " + name),
              QString::fromUtf8("no such file: ��-name.scr"));
    // A surrogate no system name holds (a lone high one) is not a character either.
    const QString lone = units({'a', 0xD800, 'b'});
    EXPECT_EQ(ReadableText(lone), QString::fromUtf8("a�b"));
    EXPECT_EQ(EncodeFileName(lone), QByteArray("a\xef\xbf\xbd"
                                               "b"));
}

// The current folder's own bytes carry into names made absolute against it.
class CurrentFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_raw = QFile::encodeName(m_dir.path()) + "/\xff\xfe-dir";
        ASSERT_EQ(::mkdir(m_raw.constData(), 0700), 0);
        m_old = ::open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::chdir(m_raw.constData()), 0);
    }
    void TearDown() override
    {
        if (m_old >= 0) {
            EXPECT_EQ(::fchdir(m_old), 0);
            ::close(m_old);
        }
        std::filesystem::remove_all(m_raw.toStdString()); // beyond what QTemporaryDir can name
    }
    QTemporaryDir m_dir;
    QByteArray m_raw;
    int m_old = -1;
};

TEST_F(CurrentFolder, RelativeNamesBecomeAbsoluteWithoutLoss)
{
    const QString folder = DecodeFileName(m_raw);
    EXPECT_EQ(AbsoluteFileName("a.scr"), folder + "/a.scr");
    EXPECT_EQ(AbsoluteFileName("./sub/../a.scr"), folder + "/a.scr");
    EXPECT_EQ(FolderOfFile("a.scr"), folder);
    EXPECT_EQ(FolderOfFile(DecodeFileName("\xfe/b.scr")), folder + DecodeFileName("/\xfe"));
    EXPECT_EQ(FolderOfFile("/x.scr"), "/");
    EXPECT_EQ(AbsoluteFileName("/x//y/../z"), "/x/z");
}

} // namespace
