#include "show/gui/ProjectionWnd.h"

#include <QGuiApplication>
#include <QScreen>

TwndProjection::TwndProjection(TMpvPlayer& player)
    : TMpvRenderWidget(player, nullptr,
                       Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(QStringLiteral("Kinetra"));
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Player().SetSurface(this);
}

TwndProjection::~TwndProjection()
{
    Player().SetSurface(nullptr);
}

void TwndProjection::ShowDisplay(const TVideoPlayer& player)
{
    if (!player.Display_Embedded) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const int monitor = player.Display_Monitor;
        QScreen* screen = monitor >= 0 && monitor < screens.size()
                              ? screens.at(monitor)
                              : QGuiApplication::primaryScreen();
        const TDisplayLocation& at = player.DisplayLocation;
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        setGeometry(origin.x() + at.Left, origin.y() + at.Top, at.Width, at.Height);
    }
    // Showing creates the GL context, so the render context exists before the film loads.
    show();
    raise();
}

void TwndProjection::HideDisplay()
{
    hide();
}
