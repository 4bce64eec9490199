// A scenario whose name and folder hold bytes that are not UTF-8 ("\xff\xfe", as a Latin-1
// system writes "ÿþ") opens from the command line and is reported on like any other; the
// messages show those bytes as U+FFFD.

#include "CliRunner.h"

#include "core/FileName.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeBytes(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

// The clean fixture twice with its film: under a plain name, and under raw bytes in a
// raw-named folder. Every report on the second must equal the one on the first.
class RawNamedScenario : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile fixture(CliFixture("clean.scr"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const QByteArray content = fixture.readAll();
        const QByteArray root = QFile::encodeName(m_dir.path());
        m_plainFolder = root + "/plain";
        m_rawFolder = root + "/\xff\xfe-dir";
        for (const QByteArray& folder : {m_plainFolder, m_rawFolder}) {
            ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
            writeBytes(folder + "/film.mp4", {});
        }
        writeBytes(m_plainFolder + "/name.scr", content);
        writeBytes(m_rawFolder + "/\xff\xfe-name.scr", content);
    }
    // QTemporaryDir cannot remove what Qt cannot name; the standard library takes the bytes.
    void TearDown() override { std::filesystem::remove_all(m_rawFolder.toStdString()); }
    QString readable(const char* tail) const
    {
        return m_dir.path() + QString::fromUtf8("/\xef\xbf\xbd\xef\xbf\xbd-dir") +
               QString::fromUtf8(tail);
    }

    QTemporaryDir m_dir;
    QByteArray m_plainFolder;
    QByteArray m_rawFolder;
};

TEST_F(RawNamedScenario, EveryReportEqualsTheOneOnAPlainName)
{
    const QList<QByteArray> commands[] = {
        {"frame", "--at", "500"},
        {"frame", "--at", "1500", "--format", "json"},
        {"export", "--step", "250"},
        {"export", "--channels", "1", "--from", "400", "--to", "600"},
    };
    for (const QList<QByteArray>& command : commands) {
        SCOPED_TRACE(command.join(' ').constData());
        const TCliResult plain = RunCliWithBytes(command + QList{m_plainFolder + "/name.scr"});
        const TCliResult raw = RunCliWithBytes(command + QList{m_rawFolder + "/\xff\xfe-name.scr"});
        ASSERT_EQ(plain.exitCode, 0) << Text(plain.err);
        EXPECT_EQ(raw.exitCode, 0) << Text(raw.err);
        EXPECT_FALSE(plain.out.isEmpty());
        EXPECT_EQ(raw.out, plain.out);
        EXPECT_EQ(raw.err, plain.err);
    }
}

// JSON is for programs: it carries the names without loss, each raw byte as the escape of its
// lone surrogate ("\udcff"), which reads back to the very same name.
TEST_F(RawNamedScenario, ValidateJsonKeepsTheExactNames)
{
    const QByteArray file = m_rawFolder + "/\xff\xfe-name.scr";
    const TCliResult r = RunCliWithBytes({"validate", "--json", file});
    ASSERT_EQ(r.exitCode, 0) << Text(r.err);
    const QJsonObject report = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(report.value("file").toString(), DecodeFileName(file)) << Text(r.out);
    EXPECT_EQ(report.value("leftVideo").toString(), DecodeFileName(m_rawFolder + "/film.mp4"));
    EXPECT_EQ(report.value("warnings").toArray().size(), 0) << Text(r.out);
}

TEST_F(RawNamedScenario, ValidateFindsTheFilmBesideIt)
{
    // Relative to a current folder with a raw name, too: the film's folder comes from it.
    const struct
    {
        QByteArray argument;
        QByteArray folder;
    } cases[] = {{m_rawFolder + "/\xff\xfe-name.scr", {}}, {"\xff\xfe-name.scr", m_rawFolder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toHex().constData());
        const TCliResult r = RunCliWithBytes({"validate", "--strict", c.argument}, c.folder);
        EXPECT_EQ(r.exitCode, 0) << Text(r.err) << Text(r.out);
        EXPECT_TRUE(r.out.contains("left video: " + readable("/film.mp4"))) << Text(r.out);
        EXPECT_TRUE(r.out.endsWith("warnings: 0\n")) << Text(r.out);
    }
}

TEST_F(RawNamedScenario, AMissingFileIsNamedReadably)
{
    const TCliResult r = RunCliWithBytes({"validate", m_rawFolder + "/\xff-missing.scr"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "kinetra-cli: no such file: " +
                         readable(reinterpret_cast<const char*>(u8"/\ufffd-missing.scr")) + "\n");
}

} // namespace
