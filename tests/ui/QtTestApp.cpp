#include "QtTestApp.h"

#include "app/Theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The offscreen platform warns at every fade step of a notice and every raise or grab of a
// pop-up; nothing to learn from it.
QtMessageHandler g_defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_defaultHandler)
        g_defaultHandler(type, context, message);
}

class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_root = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", (m_root->path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_root->path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_root->path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        g_defaultHandler = qInstallMessageHandler(quietHandler);
        m_app = std::make_unique<QApplication>(argc, argv);
        Theme::Apply(*m_app);
    }
    void TearDown() override
    {
        m_app.reset();
        m_root.reset();
    }
    QString Root() const { return m_root->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QApplication> m_app;
};

QtEnvironment* g_environment =
    static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

void pollForModal(std::function<void(QWidget*)> action, int triesLeft)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        action(modal);
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(0, [action, triesLeft] { pollForModal(action, triesLeft - 1); });
}

} // namespace

QString TestRoot()
{
    return g_environment->Root();
}

void WhenModalShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] { pollForModal(action, 1000); });
}
