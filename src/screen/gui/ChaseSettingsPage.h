#pragma once
// The settings window's page "Timecode": the source a show follows, the LTC file or sound
// source, the freewheel time, the jump threshold and timecode out (ChaseSettingsForm).

#include "screen/ChaseSettingsForm.h"

#include <QWidget>

class QCheckBox;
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
    void enableSourceFields(int source);

    QComboBox* m_cbSource = nullptr;
    QLineEdit* m_edLtcFile = nullptr;
    QLineEdit* m_edLtcDevice = nullptr;
    QCheckBox* m_chTimecodeOut = nullptr;
    QSpinBox* m_seFreewheel = nullptr;
    QSpinBox* m_seJumpThreshold = nullptr;
};
