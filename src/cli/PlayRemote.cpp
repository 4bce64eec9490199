#include "cli/PlayRemote.h"

#include "cli/CliMessages.h"
#include "cli/CliSupport.h"
#include "cli/PlayOptions.h"
#include "core/PasswordHash.h"

#include <QFile>

QString RemoteKeyHashOfFile(const QString& fileName, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the key file %1").arg(fileName);
        return QString();
    }
    const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
    if (line.isEmpty()) {
        error = QStringLiteral("the key file %1 holds no key").arg(fileName);
        return QString();
    }
    if (IsPasswordHash(line))
        return line;
    const QString hash = HashPassword(line);
    if (hash.isEmpty())
        error = QStringLiteral("the key could not be hashed");
    return hash;
}

TPlayRemote::TPlayRemote(TPlayRemoteShow show)
    : m_show(std::move(show)),
      m_service(*this, [](const QString& line) { PrintError(EnglishMessage(line)); })
{
}

bool TPlayRemote::Listen(const TPlayOptions& options, QString& error)
{
    TRemoteSettings settings;
    settings.Enabled = true;
    settings.BindAddress = options.RemoteBind;
    settings.HttpPort = options.RemotePort;
    settings.OscPort = options.RemotePort;
    settings.KeyHash = RemoteKeyHashOfFile(options.RemoteKeyFile, error);
    if (settings.KeyHash.isEmpty())
        return false;
    return m_service.Start(settings, &error);
}

TShowStartAnswer TPlayRemote::StartShow(const QString& fileName)
{
    if (fileName != m_show.FileName)
        return TShowStartAnswer::NoFile;
    return m_show.Start() ? TShowStartAnswer::Started : TShowStartAnswer::OutputArmed;
}
