/*
 * Sets up a push button as a round red STOP with a name and description for screen readers; it
 * connects nothing to its click.
 */
#include "show/gui/EmergencyStopButton.h"

#include <algorithm>

TEmergencyStopButton::TEmergencyStopButton(QWidget* parent, const QRect& geometry)
    : QPushButton(QStringLiteral("STOP"), parent)
{
    setObjectName(QStringLiteral("btEmergencyStop"));
    setAccessibleName(QStringLiteral("STOP"));
    setAccessibleDescription(tr("Zatrzymanie awaryjne (F12)"));
    // Reads back the description set just above, so it has to follow it.
    setToolTip(accessibleDescription());
    setGeometry(geometry);
    // Half the shorter side makes a square button round: 80 x 80 gives 40, and the style gets 39.
    // Qt draws square corners when the radius is more than half a side, so it stays just below. It
    // comes from the geometry given here and does not follow a later resize.
    const int radius = std::min(geometry.width(), geometry.height()) / 2;
    setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 26px; font-weight: bold;"
                                 " border: 4px solid #f0f0f0; border-radius: %1px;"
                                 " background: qradialgradient(cx:0.5, cy:0.4, radius:0.7,"
                                 " stop:0 #ff3b30, stop:1 #a00000); }"
                                 "QPushButton:pressed { background: #700000; }")
                      .arg(radius - 1));
}
