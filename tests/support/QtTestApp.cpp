#include "support/QtTestApp.h"

#include "support/TempHome.h"

#include <QApplication>
#include <QTimer>

namespace {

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
    return TestHomeFolder();
}

void WhenModalShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] { pollForModal(action, 1000); });
}
