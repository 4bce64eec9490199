#pragma once
// The basic data dialog (TwndDanePodstawowe, "Dane podstawowe"): the scenario's title, the
// video files of the left and right image, and an optional codec to force, typed freely or
// picked from the decoders the video library offers. It only edits texts: no file is read
// and no path checked.

#include "editor/BasicDataRules.h"
#include "widgets/DialogFrame.h"

class QComboBox;
class QLineEdit;

class TwndDanePodstawowe final : public TDialogFrame
{
    Q_OBJECT

public:
    TwndDanePodstawowe(QWidget* parent, const QStringList& codecs);

    void SetTexts(const TBasicDataTexts& texts);
    // The fields as they stand, trimmed.
    TBasicDataTexts Texts() const;

    QLineEdit* TitleField() const { return m_edTitle; }
    QLineEdit* LeftField() const { return m_edLeftFileName; }
    QLineEdit* RightField() const { return m_edRightFileName; }
    QComboBox* CodecField() const { return m_cbCodec; }

private:
    QLineEdit* addFileRow(class QGridLayout* grid, int row, const QString& label,
                          const QString& name);
    void browse(QLineEdit* field);

    QLineEdit* m_edTitle = nullptr;
    QLineEdit* m_edLeftFileName = nullptr;
    QLineEdit* m_edRightFileName = nullptr;
    QComboBox* m_cbCodec = nullptr;
};

// EditBasicData: true when "Ok" was pressed; the four texts then hold the trimmed fields.
// Otherwise they stay as they were. The codec list is the video library's decoder list.
bool EditBasicData(QWidget* parent, QString& title, QString& leftFileName, QString& rightFileName,
                   QString& codecName);
