#include "show/ShowJournal.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Paths.h"
#include "core/SafeFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::array kStarts{
    std::pair{TShowStart::Button, "button"}, std::pair{TShowStart::Trigger, "trigger"},
    std::pair{TShowStart::CommandLine, "commandLine"}, std::pair{TShowStart::Remote, "remote"}};
constexpr std::array kEndings{
    std::pair{TShowEnding::End, "end"}, std::pair{TShowEnding::Abort, "abort"},
    std::pair{TShowEnding::EmergencyStop, "emergencyStop"},
    std::pair{TShowEnding::Signal, "signal"}, std::pair{TShowEnding::Error, "error"}};

template <class T, size_t N>
QString textOf(const std::array<std::pair<T, const char*>, N>& names, T value)
{
    for (const auto& [v, name] : names) {
        if (v == value)
            return QLatin1String(name);
    }
    return QString();
}

template <class T, size_t N>
std::optional<T> valueOf(const std::array<std::pair<T, const char*>, N>& names, const QString& text)
{
    for (const auto& [v, name] : names) {
        if (text == QLatin1String(name))
            return v;
    }
    return std::nullopt;
}

QString timeText(const QDateTime& time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Reads the fields of a record one by one; the first that is wrong is kept in error.
class TFieldReader
{
public:
    TFieldReader(const QJsonObject& object, QString& error) : m_object(object), m_error(error) {}

    bool ok() const { return m_error.isEmpty(); }

    QString text(const char* name, bool required = false)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isString())
            return value.toString();
        if (!value.isUndefined() || required)
            fail(name, "a text");
        return QString();
    }
    // Whole numbers from 0 up, as JSON carries them exactly.
    int64_t number(const char* name, int64_t low = 0)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return 0;
        const double d = value.toDouble(-1);
        if (!value.isDouble() || d != double(int64_t(d)) || d < double(low) || d > 9.0e15) {
            fail(name, "a whole number");
            return 0;
        }
        return int64_t(d);
    }
    QDateTime time(const char* name)
    {
        const QDateTime time = QDateTime::fromString(text(name, true), Qt::ISODateWithMs);
        if (ok() && !time.isValid())
            fail(name, "a date and time");
        return time;
    }
    template <class T, size_t N>
    T choice(const char* name, const std::array<std::pair<T, const char*>, N>& names)
    {
        const QString given = text(name, true);
        const std::optional<T> value = valueOf(names, given);
        if (ok() && !value)
            m_error = QStringLiteral("\"%1\" is no %2").arg(given, QLatin1String(name));
        return value.value_or(names.front().first);
    }
    QStringList texts(const char* name)
    {
        QStringList list;
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return list;
        if (!value.isArray()) {
            fail(name, "a list of texts");
            return list;
        }
        for (const QJsonValue item : value.toArray()) {
            if (!item.isString()) {
                fail(name, "a list of texts");
                return {};
            }
            list << item.toString();
        }
        return list;
    }
    QJsonObject object(const char* name)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (!value.isObject() && !value.isUndefined())
            fail(name, "an object");
        return value.toObject();
    }

private:
    void fail(const char* name, const char* kind)
    {
        if (ok())
            m_error =
                QStringLiteral("\"%1\" is not %2").arg(QLatin1String(name), QLatin1String(kind));
    }

    const QJsonObject& m_object;
    QString& m_error;
};

} // namespace

QString ShowStartText(TShowStart start)
{
    return textOf(kStarts, start);
}

QString ShowEndingText(TShowEnding ending)
{
    return textOf(kEndings, ending);
}

QJsonObject ShowRecordToJson(const TShowRecord& record)
{
    QJsonObject object{
        {QStringLiteral("scenario"), record.Scenario},
        {QStringLiteral("title"), record.Title},
        {QStringLiteral("film"), record.Film},
        {QStringLiteral("startedBy"), ShowStartText(record.StartedBy)},
        {QStringLiteral("start"), timeText(record.Start)},
        {QStringLiteral("end"), timeText(record.End)},
        {QStringLiteral("filmTime"), double(record.FilmTime)},
        {QStringLiteral("ending"), ShowEndingText(record.Ending)},
        {QStringLiteral("framesSent"), double(record.FramesSent)},
        {QStringLiteral("framesFailed"), double(record.FramesFailed)},
        {QStringLiteral("outputFailures"), QJsonArray::fromStringList(record.OutputFailures)},
    };
    if (record.StartedBy == TShowStart::Trigger)
        object.insert(QStringLiteral("trigger"),
                      QJsonObject{{QStringLiteral("universe"), record.TriggerUniverse},
                                  {QStringLiteral("channel"), record.TriggerChannel}});
    if (!record.Reason.isEmpty())
        object.insert(QStringLiteral("reason"), record.Reason);
    return object;
}

std::optional<TShowRecord> ShowRecordFromJson(const QJsonObject& object, QString& error)
{
    error.clear();
    TFieldReader read(object, error);
    TShowRecord record;
    record.Scenario = read.text("scenario");
    record.Title = read.text("title");
    record.Film = read.text("film");
    record.StartedBy = read.choice("startedBy", kStarts);
    if (record.StartedBy == TShowStart::Trigger) {
        TFieldReader trigger(read.object("trigger"), error);
        record.TriggerUniverse = int(trigger.number("universe", -1));
        record.TriggerChannel = int(trigger.number("channel", -1));
    }
    record.Start = read.time("start");
    record.End = read.time("end");
    record.FilmTime = read.number("filmTime");
    record.Ending = read.choice("ending", kEndings);
    record.Reason = read.text("reason");
    record.FramesSent = uint64_t(read.number("framesSent"));
    record.FramesFailed = uint64_t(read.number("framesFailed"));
    record.OutputFailures = read.texts("outputFailures");
    if (!read.ok())
        return std::nullopt;
    return record;
}

QString DefaultShowJournalFile()
{
    return GetAppDataFolder(false) + QLatin1String("shows.log");
}

bool AppendShowRecord(const QString& fileName, const TShowRecord& record, QString* error)
{
    const QByteArray line =
        QJsonDocument(ShowRecordToJson(record)).toJson(QJsonDocument::Compact) + '\n';
    MakeFolders(FolderOfFile(fileName));
    const int fd = ::open(EncodeFileName(fileName).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    int reason = 0;
    if (fd < 0) {
        reason = errno;
    } else {
        const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
        if (written != ssize_t(line.size()))
            reason = written < 0 ? errno : ENOSPC;
        else if (::fdatasync(fd) != 0)
            reason = errno;
        ::close(fd);
    }
    if (reason == 0)
        return true;
    if (error)
        *error = QStringLiteral("Cannot append to %1: %2")
                     .arg(fileName, QString::fromLocal8Bit(std::strerror(reason)));
    return false;
}

TShowJournalRead ReadShowJournal(const QString& fileName)
{
    TShowJournalRead read;
    if (!FileExists(fileName))
        return read;
    QFile file;
    if (!OpenRegularFile(file, fileName, &read.Error))
        return read;
    const QByteArray content = file.readAll();
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (i == lines.size() - 1) { // no line break after it: a write cut short
            read.Skipped << where + QStringLiteral("cut short");
            continue;
        }
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &parse);
        if (!doc.isObject()) {
            read.Skipped << where + (parse.error != QJsonParseError::NoError
                                         ? QStringLiteral("not JSON (%1)").arg(parse.errorString())
                                         : QStringLiteral("not a JSON object"));
            continue;
        }
        QString problem;
        if (std::optional<TShowRecord> record = ShowRecordFromJson(doc.object(), problem))
            read.Records.push_back(std::move(*record));
        else
            read.Skipped << where + problem;
    }
    return read;
}
