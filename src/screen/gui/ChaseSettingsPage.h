#pragma once
// The settings window's page "Timecode": the source a show follows, the LTC file, the
// freewheel time and the jump threshold (ChaseSettingsForm).

#include "screen/ChaseSettingsForm.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;

class TChaseSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit TChaseSettingsPage(QWidget* parent = nullptr);

    void ShowForm(const TChaseSettingsForm& form);
    TChaseSettingsForm Form() const;
    // Where the operator fixes what "OK" refused.
    void FocusLtcFile();

private:
    QComboBox* m_cbSource = nullptr;
    QLineEdit* m_edLtcFile = nullptr;
    QSpinBox* m_seFreewheel = nullptr;
    QSpinBox* m_seJumpThreshold = nullptr;
};
