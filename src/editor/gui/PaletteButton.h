#pragma once
// One button of the effect palette: 74 x 74 px, the effect's picture with its name under it
// or, without a picture, the name alone; it owns a copy of the effect's section, the template that
// a click or a drop puts on a track. A left click reports OnClick (so do Space and the accessible
// press action); a press moved more than 5 px drags the button, carrying its palette index under
// PaletteMimeType, which only the editor's tracks accept.

#include "editor/PaletteGesture.h"
#include "scenario/TimeLineTypes.h"

#include <QToolButton>
#include <functional>

class QLabel;
class QMimeData;

class TPaletteButton final : public QToolButton
{
public:
    static constexpr int kSize = 74;
    static constexpr int kPictureSize = 52; // leaves a line for the name under it

    TPaletteButton(int index, const TTimeLineSection& effect, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    const TTimeLineSection& Template() const { return m_template; }
    // False when the effect has no picture or it could not be read: the name shows instead.
    bool ShowsPicture() const { return m_showsPicture; }
    // The name as the button shows it, under the picture or alone.
    QString ShownName() const;
    const TPaletteGesture& Gesture() const { return m_gesture; }

    std::function<void(TPaletteButton*)> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDrag();

    int m_index;
    TTimeLineSection m_template;
    bool m_showsPicture = false;
    QLabel* m_caption = nullptr;
    TPaletteGesture m_gesture;
};

QString PaletteMimeType();
QMimeData* PaletteMimeData(int index);
// The palette index a drag carries, or -1 when it is not a palette button's.
int PaletteIndexOf(const QMimeData* data);
