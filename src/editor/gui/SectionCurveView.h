#pragma once
// The point-curve drawing of the section editor (PaintBox1): axes with the value range and
// the length as labels, the curve from value 0 through the points back to 0, and a marker
// for every point that lies inside the section. A double click adds a point, a marker is
// dragged with the left button, Delete removes the selected point while the drawing has the
// focus. The rules themselves live in TSectionEditState and TSectionPointDrag.

#include "editor/SectionCurveScale.h"
#include "editor/SectionEditState.h"
#include "editor/SectionPointDrag.h"

#include <QWidget>

#include <functional>

class TSectionCurveView : public QWidget
{
    Q_OBJECT

public:
    TSectionCurveView(TSectionEditState& state, QWidget* parent);

    // Called after every change of the points or of the selection made on the drawing.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    TSectionCurveScale Scale() const;
    // The pixel of a point (its marker's reference pixel); (−1, −1) when it is not drawn.
    QPoint PointPixel(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintAxes(QPainter& painter, const TSectionCurveScale& scale) const;
    void paintCurve(QPainter& painter, const TSectionCurveScale& scale) const;
    void paintMarkers(QPainter& painter, const TSectionCurveScale& scale) const;
    void changed();

    TSectionEditState& m_state;
    TSectionPointDrag m_drag;
    std::function<void()> m_onChange;
};
