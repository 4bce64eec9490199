#include "TempHome.h"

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
        qunsetenv("KINETRA_PROGRAM_DIR");
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

TTempHomeEnvironment* g_environment =
    static_cast<TTempHomeEnvironment*>(testing::AddGlobalTestEnvironment(new TTempHomeEnvironment));

} // namespace

QString TestHomeFolder()
{
    return g_environment->path();
}
