// What one message to the application log costs, against the least any log must do: append
// the same finished line to an open file. The log also stamps the time, keeps its window of
// messages in memory and trims the file now and then.

#include "RatioReporter.h"

#include "core/FileLogMsg.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A line as long as a received trigger's.
const QString kText = QStringLiteral("OnArtNetCommand 0 / 17");

void BM_BareAppend(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("bare_log.txt")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const QByteArray line = "20-12-2026 16:00:00.000   " + kText.toUtf8() + "\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(::write(fd, line.constData(), size_t(line.size())));
    ::close(fd);
}
BENCHMARK(BM_BareAppend);

void BM_LogMessage(benchmark::State& state)
{
    QTemporaryDir dir;
    TFileLogMsg log(dir.filePath(QStringLiteral("app_log.txt")));
    for (auto _ : state)
        log.Log(kText);
}
BENCHMARK(BM_LogMessage);

} // namespace

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv,
                         {{"log message / bare append", "BM_LogMessage", "BM_BareAppend"}});
}
