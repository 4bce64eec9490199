#include "core/FileLogMsg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class FileLogFixture : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray content(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file's lines without their CR LF ends; fails when any line lacks one.
    static QStringList lines(const QString& fileName)
    {
        const QByteArray bytes = content(fileName);
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList result = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        result.removeLast();
        return result;
    }
    static QString textOf(const QString& line) { return line.mid(26); }
    QTemporaryDir m_dir;
};

TEST_F(FileLogFixture, LineIsTimeStampThreeBlanksTextWithCrLf)
{
    TFileLogMsg log(path("app_log.txt"));
    log.Log("Application started");
    log.Log(QString::fromUtf8("Zażółć gęślą jaźń"));
    const QStringList all = lines(path("app_log.txt"));
    ASSERT_EQ(all.size(), 2);
    const QRegularExpression format(
        QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}   (.*)$"));
    const QRegularExpressionMatch first = format.match(all[0]);
    ASSERT_TRUE(first.hasMatch()) << all[0].toStdString();
    EXPECT_EQ(first.captured(1), "Application started");
    EXPECT_EQ(textOf(all[1]), QString::fromUtf8("Zażółć gęślą jaźń"));
    const QDateTime stamp =
        QDateTime::fromString(all[0].left(23), QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz"));
    EXPECT_LT(qAbs(stamp.secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(FileLogFixture, KeepsOnlyTheNewestLines)
{
    {
        TFileLogMsg log(path("small_log.txt"), 5);
        for (int i = 1; i <= 7; ++i)
            log.Log(QString::number(i));
        EXPECT_LE(lines(path("small_log.txt")).size(), 5 + 5 / 2); // until the next trim
    }
    QStringList texts;
    for (const QString& line : lines(path("small_log.txt")))
        texts << textOf(line);
    EXPECT_EQ(texts, QStringList({"3", "4", "5", "6", "7"}));
}

TEST_F(FileLogFixture, DefaultWindowIs2000MessagesAndBreaksCountAsOne)
{
    {
        TFileLogMsg log(path("big_log.txt"));
        log.Log("first\r\nsecond half");
        for (int i = 2; i <= 2000; ++i)
            log.Log(QString::number(i));
        const QStringList all = lines(path("big_log.txt"));
        ASSERT_EQ(all.size(), 2001); // the first message spans two lines of the file
        EXPECT_EQ(textOf(all[0]), "first");
        log.Log("2001");
        EXPECT_EQ(textOf(lines(path("big_log.txt")).last()), "2001");
    }
    // The run has ended: exactly the newest 2000 messages remain.
    const QStringList all = lines(path("big_log.txt"));
    ASSERT_EQ(all.size(), 2000);
    EXPECT_EQ(textOf(all.first()), "2");
    EXPECT_EQ(textOf(all.last()), "2001");
}

// Messages are appended to the file; only a trim now and then replaces it, so the file holds
// the newest messages and at most half the window more.
TEST_F(FileLogFixture, AppendsAndTrimsNowAndThen)
{
    const QString fileName = path("append_log.txt");
    TFileLogMsg log(fileName, 400);
    log.Log("0");
    const auto inode = [&fileName] {
        struct stat info
        {
        };
        return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_ino : 0;
    };
    const auto first = inode();
    int replaced = 0;
    for (int i = 1; i < 2000; ++i) {
        const auto before = inode();
        log.Log(QString::number(i));
        replaced += inode() != before;
        const QStringList all = lines(fileName);
        ASSERT_GE(all.size(), std::min(i + 1, 400)) << i;
        ASSERT_LE(all.size(), 600) << i;
        ASSERT_EQ(textOf(all.last()), QString::number(i));
        if (i < 400) {
            ASSERT_EQ(inode(), first) << "the file was replaced at message " << i;
        }
    }
    EXPECT_LE(replaced, 2000 / 100) << "a trim per hundred messages at most";
}

// A run killed while it logs leaves complete lines, and a trim never loses them. Only the
// line being written may stay unfinished: the kernel ends a write early when a kill arrives
// while it copies the line across a page boundary of the file.
TEST_F(FileLogFixture, AKilledWriterLeavesCompleteLinesAndAtMostAPartOfTheLast)
{
    const QString fileName = path("killed_log.txt");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFileLogMsg log(fileName, 300);
        for (int i = 0;; ++i)
            log.Log(QString::number(i) + QString(i % 97, QLatin1Char('y')));
    }
    // Killed past several trims: 300 lines with 150 of slack make one every 150 messages.
    const QRegularExpression format(QStringLiteral("^[\\d:. -]{23}   (\\d+)y*$"));
    const auto lastNumber = [&] {
        const QList<QByteArray> all = content(fileName).split('\n');
        for (auto line = all.crbegin(); line != all.crend(); ++line) {
            const QRegularExpressionMatch match = format.match(QString::fromUtf8(line->trimmed()));
            if (line->endsWith('\r') && match.hasMatch())
                return match.captured(1).toInt();
        }
        return 0;
    };
    for (int wait = 0; wait < 60'000 && lastNumber() < 2000; ++wait)
        usleep(1000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Killed between a trim's two steps, the whole list is in the new file not yet renamed.
    const QByteArray bytes =
        content(QFile::exists(fileName) ? fileName : fileName + QStringLiteral(".new"));
    ASSERT_FALSE(bytes.isEmpty());
    QList<QByteArray> all = bytes.split('\n');
    const QByteArray unfinished = all.takeLast();
    ASSERT_GE(all.size(), 150);
    for (const QByteArray& line : all) {
        ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
        ASSERT_TRUE(format.match(QString::fromUtf8(line.chopped(1))).hasMatch())
            << line.toStdString();
    }
    // What follows the last line is the start of a line like the others.
    const QByteArray sample = all.last().chopped(1);
    EXPECT_LT(unfinished.size(), sample.size() + 100);
    EXPECT_TRUE(sample.startsWith(unfinished.left(3))) << unfinished.toStdString();
    EXPECT_FALSE(unfinished.contains('\r')) << unfinished.toStdString();
}

TEST_F(FileLogFixture, NewRunStartsAFreshFileInANewFolder)
{
    const QString fileName = path("deep/er/run_log.txt");
    {
        TFileLogMsg log(fileName);
        log.Log("old run");
    }
    ASSERT_TRUE(QFile::exists(fileName));
    TFileLogMsg log(fileName);
    EXPECT_FALSE(QFile::exists(fileName));
    log.Log("new run");
    const QStringList all = lines(fileName);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(textOf(all[0]), "new run");
}

// A log that another writer holds (another running program, say the desktop program while a
// show of the command line starts beside it) is never started afresh: the newcomer takes the
// next free name, and both go on writing their own.
TEST_F(FileLogFixture, ALogAnotherWriterHoldsIsNeverStartedAfresh)
{
    const QString fileName = path("ArtNet_log.txt");
    TFileLogMsg running(fileName);
    running.Log("desktop 1");
    running.Log("desktop 2");
    for (int trims = 0; trims < 3; ++trims) // held across its own rewrites too
        running.Log("desktop");
    TFileLogMsg second(fileName);
    EXPECT_EQ(second.FileName(), path("ArtNet_log-2.txt"));
    second.Log("cli");
    TFileLogMsg third(fileName);
    EXPECT_EQ(third.FileName(), path("ArtNet_log-3.txt"));
    running.Log("desktop 3");
    const QStringList desktop = lines(fileName);
    ASSERT_EQ(desktop.size(), 6);
    EXPECT_EQ(textOf(desktop.front()), "desktop 1");
    EXPECT_EQ(textOf(desktop.back()), "desktop 3");
    ASSERT_EQ(lines(second.FileName()).size(), 1);
    EXPECT_EQ(textOf(lines(second.FileName())[0]), "cli");
}

// One that nobody holds any more (its program has ended) is the one taken, afresh.
TEST_F(FileLogFixture, ALogWhoseWriterHasEndedIsTakenAgain)
{
    const QString fileName = path("engine.log.txt");
    {
        TFileLogMsg ended(fileName);
        ended.Log("old");
    }
    TFileLogMsg next(fileName);
    EXPECT_EQ(next.FileName(), fileName);
    next.Log("new");
    ASSERT_EQ(lines(fileName).size(), 1);
}

TEST_F(FileLogFixture, ConcurrentWritersLeaveCompleteLines)
{
    TFileLogMsg log(path("threads_log.txt"));
    const int perThread = 150;
    auto writer = [&log](const QString& prefix) {
        for (int i = 0; i < perThread; ++i)
            log.Log(prefix + QString::number(i) + QString(40, QLatin1Char('x')));
    };
    std::thread a(writer, QStringLiteral("A"));
    std::thread b(writer, QStringLiteral("B"));
    a.join();
    b.join();
    const QStringList all = lines(path("threads_log.txt"));
    ASSERT_EQ(all.size(), 2 * perThread);
    int nextA = 0;
    int nextB = 0;
    const QRegularExpression format(QStringLiteral("^[\\d:. -]{23}   ([AB])(\\d+)x{40}$"));
    for (const QString& line : all) {
        const QRegularExpressionMatch m = format.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        int& next = m.captured(1) == "A" ? nextA : nextB;
        EXPECT_EQ(m.captured(2).toInt(), next++); // each writer's lines stay in order
    }
}

TEST_F(FileLogFixture, UnwritableFolderIsSilentAndLaterWritesCatchUp)
{
    // A plain file where the folder should be: nothing can be created below it.
    const QString blocker = path("blocked");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString fileName = blocker + "/log.txt";
    TFileLogMsg log(fileName);
    log.Log("one");
    log.Log("two");
    EXPECT_FALSE(QFile::exists(fileName));

    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir().mkpath(blocker));
    log.Log("three");
    QStringList texts;
    for (const QString& line : lines(fileName))
        texts << textOf(line);
    EXPECT_EQ(texts, QStringList({"one", "two", "three"}));
}

} // namespace
