#pragma once
// The screen editor panel (pnlEditor): a white floating panel on the screen panel, 265 × 427
// and never lower than 427 unless minimised, hidden until the editor opens. Its caption in
// two lines ("Edytor ekranu", "Przeciągnij i upuść potrzebne elementy") moves it; the grip in
// its corner sizes it; the caption's buttons minimise it to the caption and close it. Below
// are the four samples to drag onto the screen (newAdvGlowButton, newLabel, newDateLabel
// showing the time, newImage), the help text and "Zamknij" (AdvGlassButton1). Its Tag is 1,
// so the screen editor never registers it or anything in it.

#include "screen/ScreenElement.h"

#include <QFrame>
#include <QTimer>

class QAbstractButton;
class QLabel;
class TSampleDrag;
class TScreenClock;

inline constexpr int kEditorPanelWidth = 265;
inline constexpr int kEditorPanelHeight = 427;

class TScreenEditorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TScreenEditorPanel(QWidget* screenPanel);

    QWidget* Sample(TScreenElementKind kind) const;
    TSampleDrag* SampleDrag(TScreenElementKind kind) const;
    bool IsMinimised() const { return m_minimised; }
    void SetMinimised(bool minimised);

signals:
    // "Zamknij" or the caption's close button.
    void CloseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildCaption();
    QWidget* buildBody();
    QWidget* addSample(TScreenElementKind kind, QWidget* sample, const char* name);

    QWidget* m_caption = nullptr;
    QWidget* m_body = nullptr;
    QAbstractButton* m_minimise = nullptr;
    QWidget* m_samples[4] = {};
    TSampleDrag* m_drags[4] = {};
    TScreenClock* m_clock = nullptr;
    QTimer m_clockTimer;
    bool m_minimised = false;
    int m_restoredHeight = kEditorPanelHeight;
    QPoint m_grabOffset; // where the caption was grabbed, while it is being dragged
    bool m_dragging = false;
};
