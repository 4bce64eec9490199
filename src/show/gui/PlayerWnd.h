#pragma once
// The operator's desk during a show: title, Start, Pause, abort/close, the emergency "STOP",
// the elapsed and total time, the status text and the progress; beside the buttons, while the
// show follows timecode, its source, lock state, the timecode received and the film's offset
// from it. It paints the player panel and hands its buttons to the projection controller.
// While it is shown the main window is disabled.

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLCDNumber;
class QProgressBar;
class QPushButton;
class TPlayerPanel;
class TProjectionController;
class TwndChannels;

class TwndPlayer final : public QWidget
{
    Q_OBJECT

public:
    TwndPlayer(TPlayerPanel& panel, TProjectionController& controller, QWidget* mainWindow);
    ~TwndPlayer() override;

    QPushButton* PlayButton() const { return m_btPlay; }
    QPushButton* PauseButton() const { return m_btPause; }
    QPushButton* StopButton() const { return m_btStop; }
    QPushButton* EmergencyStopButton() const { return m_btEmergencyStop; }
    // "Kanały": shows and hides the live channel view given here (a child window of this one;
    // without one the button stays hidden).
    QPushButton* ChannelsButton() const { return m_btChannels; }
    void SetChannelView(TwndChannels* view);
    TwndChannels* ChannelView() const { return m_channels; }

    // "STOP" pressed; unset: the controller's emergency stop.
    std::function<void()> OnEmergencyStop;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing from outside (the window manager) is the stop button: it asks first.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildChaseLabels();
    void buildEmergencyStop();
    void buildChannelsButton(const QString& style);
    void refresh();
    void FormShow();
    void FormClose();

    TPlayerPanel& m_panel;
    TProjectionController& m_controller;
    QPointer<QWidget> m_mainWindow;
    QLabel* m_lblTitle = nullptr;
    QPushButton* m_btPlay = nullptr;
    QPushButton* m_btPause = nullptr;
    QPushButton* m_btStop = nullptr;
    QPushButton* m_btEmergencyStop = nullptr;
    QPushButton* m_btChannels = nullptr;
    TwndChannels* m_channels = nullptr;
    QLCDNumber* m_lblTimeCurr = nullptr;
    QLabel* m_lblInfo = nullptr;
    QLabel* m_lblOutput = nullptr;
    // A chasing show: source, lock state, the timecode received, the film's offset from it.
    QLabel* m_lblChaseSource = nullptr;
    QLabel* m_lblChaseState = nullptr;
    QLabel* m_lblChaseTimecode = nullptr;
    QLabel* m_lblChaseOffset = nullptr;
    QLCDNumber* m_lblTimeAll = nullptr;
    QProgressBar* m_pbTime = nullptr;
};
