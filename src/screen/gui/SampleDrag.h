#pragma once
// Dragging a sample of the screen editor onto the screen. A left press on a sample starts the
// drag at once; the drag carries the sample's kind under the program's own mime type. The
// drag's own event loop swallows the release, so when it returns the sample is put back in
// its unpressed state: the next press on it starts a new drag.

#include "screen/ScreenElement.h"

#include <QObject>
#include <optional>

class QMimeData;
class QWidget;

inline constexpr char kScreenSampleMimeType[] = "application/x-kinetra-screen-sample";

// The data a drag of the kind's sample carries.
QMimeData* ScreenSampleMimeData(TScreenElementKind kind);
// The sample kind the data carries; nothing for any other data.
std::optional<TScreenElementKind> ScreenSampleKind(const QMimeData* data);

class TSampleDrag : public QObject
{
    Q_OBJECT
public:
    // Watches the sample widget (a child of the editor panel) for presses.
    TSampleDrag(QWidget* sample, TScreenElementKind kind);

    int DragsStarted() const { return m_drags; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();

    QWidget* m_sample;
    TScreenElementKind m_kind;
    int m_drags = 0;
};
