#pragma once
// The start-up window (TfrmSplash): borderless, black, centred on the screen and sized to
// its picture.

#include <QWidget>

class TfrmSplash : public QWidget
{
public:
    TfrmSplash();
    // Shows the window and paints it at once, before the caller blocks the main thread.
    void ShowPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
