// The main of the widget tests: one QApplication for the whole run, themed as the program.
#include "support/TempHome.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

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

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SetUpTempHome();
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    int result = 0;
    {
        QApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        Theme::Apply(app);
        result = RUN_ALL_TESTS();
    }
    return result;
}
