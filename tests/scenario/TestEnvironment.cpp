#include "TestEnvironment.h"

#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The program folder of the run: the temporary home's "program", with its "Icons/".
class TProgramFolderEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("KINETRA_PROGRAM_DIR", (TestHomeFolder() + "/program").toUtf8());
        ASSERT_TRUE(QDir().mkpath(TestHomeFolder() + "/program/Icons"));
    }
};

const testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new TProgramFolderEnvironment);
int g_folderCount = 0;

} // namespace

QString TestProgramFolder()
{
    return TestHomeFolder() + "/program/";
}

QString NewTestFolder()
{
    const QString folder = TestHomeFolder() + QStringLiteral("/case%1").arg(++g_folderCount);
    QDir().mkpath(folder);
    return folder;
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(KINETRA_SCENARIO_FIXTURES) + QLatin1Char('/') + name;
}
