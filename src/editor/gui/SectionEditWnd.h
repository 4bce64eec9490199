#pragma once
// The section editor dialog "Edycja efektu" (TwndSectionEdit, wndSectionEdit): one section's
// name, picture, stretch mode, output, channel and width, its start, its duration (new mode)
// and its point curve. EditSection is how the program opens it; tests build the dialog directly to
// reach its controls by object name.

#include "editor/SectionEditState.h"
#include "scenario/ChannelMap.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TSectionCurveView;

class TwndSectionEdit : public QDialog
{
    Q_OBJECT

public:
    // Asks for a picture file, given the current one; nothing when the operator cancelled.
    using TPicturePicker = std::function<std::optional<QString>(QWidget*, const QString&)>;

    TwndSectionEdit(const TTimeLineSection& section, TSectionEditMode mode,
                    QWidget* parent = nullptr);

    // The confirmed section; only meaningful after the dialog closed with OK.
    const TTimeLineSection& Result() const { return m_result; }
    // True once a typed duration changed the section's length (new mode).
    bool DurationTouched() const { return m_state.DurationTouched(); }
    const TSectionEditState& State() const { return m_state; }
    void SetPicturePicker(TPicturePicker picker) { m_pickPicture = std::move(picker); }
    // The map (not owned; may be nullptr) whose name of the chosen channel shows under it.
    void SetChannelMap(const TChannelMap* map);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildEffectPanel();
    QWidget* buildOutputPanel();
    QWidget* buildPointPanel();
    QWidget* buildDrawing();
    void fill(const TTimeLineSection& section);
    void restorePlacement();

    void edTimeValueValidate();
    void edStartValueValidate();
    void edPositionValueValidate();
    void edValueValueValidate();
    void seChannelWidthChange(int width);
    void edImageFileNameClick();
    void Button1Click();
    void Button3Click();
    void pointsChanged();
    void showChannelName();

    TSectionEditState m_state;
    TTimeLineSection m_result;
    TPicturePicker m_pickPicture;

    QLineEdit* m_edName = nullptr;
    QLineEdit* m_edImageFileName = nullptr;
    QLabel* m_lblTime = nullptr;
    QLineEdit* m_edTime = nullptr;
    QLineEdit* m_edStart = nullptr;
    QComboBox* m_cbStretch = nullptr;
    QComboBox* m_cbType = nullptr;
    QSpinBox* m_seChannel = nullptr;
    QLabel* m_lblChannelName = nullptr;
    const TChannelMap* m_channelMap = nullptr;
    QSpinBox* m_seChannelWidth = nullptr;
    QLineEdit* m_edPosition = nullptr;
    QLineEdit* m_edValue = nullptr;
    QPushButton* m_button3 = nullptr;
    TSectionCurveView* m_paintBox = nullptr;
};

// Creates the dialog, fills it from the section, runs it modally and releases it. True when
// the operator confirmed: the section then holds the result. False leaves it as it was.
// In new mode, EndPosition and OriginalLength change only when the duration was changed.
// map (may be nullptr) names the channels.
bool EditSection(TTimeLineSection& section, TSectionEditMode mode,
                 const TChannelMap* map = nullptr);
