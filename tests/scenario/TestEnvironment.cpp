#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TTempHomeEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        qputenv("XDG_CONFIG_HOME", (m_folder.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (m_folder.path() + "/data").toUtf8());
        qputenv("KINETRA_PROGRAM_DIR", (m_folder.path() + "/program").toUtf8());
        ASSERT_TRUE(QDir().mkpath(m_folder.path() + "/program/Icons"));
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

TTempHomeEnvironment* g_environment =
    static_cast<TTempHomeEnvironment*>(testing::AddGlobalTestEnvironment(new TTempHomeEnvironment));
int g_folderCount = 0;

} // namespace

QString TestProgramFolder()
{
    return g_environment->path() + "/program/";
}

QString NewTestFolder()
{
    const QString folder = g_environment->path() + QStringLiteral("/case%1").arg(++g_folderCount);
    QDir().mkpath(folder);
    return folder;
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(KINETRA_SCENARIO_FIXTURES) + QLatin1Char('/') + name;
}

void WriteAll(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}
