#pragma once
// The player window's emergency stop: a large red round "STOP" beside the show's buttons,
// never disabled, pressed without a question.

#include <QPushButton>

class TEmergencyStopButton final : public QPushButton
{
    Q_OBJECT

public:
    // Placed at geometry inside parent.
    TEmergencyStopButton(QWidget* parent, const QRect& geometry);
};
