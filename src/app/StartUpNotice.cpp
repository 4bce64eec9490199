#include "app/StartUpNotice.h"

#include "core/Messages.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr int kCheckMs = 250;

} // namespace

void ShowNoticeWhenNoDialog(const QString& title, const QString& text)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(kCheckMs);
    // The first check comes after the start timer, which may open the first-run question.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title, text] {
        if (QApplication::activeModalWidget())
            return;
        timer->deleteLater();
        timer->stop();
        ShowNotice(title, text);
    });
    timer->start();
}
