#pragma once
// The live channel view "Kanały DMX": a tool window beside the editor or the player window
// with the grid of the 512 output channels, refreshed ten times a second from its frame
// source while it is shown, "Tylko używane kanały" to leave out the rows nothing uses, and a
// line saying whether the frames are the ones sent or evaluated (the output is off).

#include "show/ChannelFrameSource.h"
#include "show/ChannelViewModel.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTimer;
class TChannelGrid;

class TwndChannels final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshInterval = 100; // ms: ten frames a second

    TwndChannels(TChannelFrameSource source, QWidget* parent);

    void SetChannelMap(const TChannelMap& map);
    // One refresh now, as the timer does.
    void Refresh();

    const TChannelViewModel& Model() const { return m_model; }
    TChannelGrid* Grid() const { return m_grid; }
    QCheckBox* OnlyUsedBox() const { return m_cbOnlyUsed; }
    QLabel* SourceLabel() const { return m_lblSource; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TChannelFrameSource m_source;
    TChannelViewModel m_model;
    TChannelGrid* m_grid = nullptr;
    QCheckBox* m_cbOnlyUsed = nullptr;
    QLabel* m_lblSource = nullptr;
    QTimer* m_timer = nullptr;
    int m_sent = -1; // what the source line says: 1 sent, 0 evaluated, -1 not yet
    bool m_placed = false;
};
