#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "shell/skin/SkinManager.h"

namespace kavrel {

/// Draws flat shapes in an isometric room, back to front, in the skin's colours.
///
/// The room's far corner is the origin: x runs to the front right, z to the front left and y up. A shape lies in a
/// plane, which is a transform from the shape's own two coordinates to the picture.
class Sketch {
public:
    /// Fits a room of 4 x 4 with walls 2.2 high into `size`.
    Sketch(QPainter& painter, const SkinManager& skin, QSizeF size);

    /// Level, at height `y`; its coordinates are x and z.
    static QTransform Floor(qreal y = 0);
    /// Upright, at `x`; its coordinates are z and y.
    static QTransform LeftWall(qreal x = 0);
    /// Upright, at `z`; its coordinates are x and y.
    static QTransform RightWall(qreal z = 0);
    /// Facing the viewer, around a point of the room; its second coordinate runs down.
    static QTransform Facing(qreal x, qreal y, qreal z);

    static QPainterPath Rectangle(const QRectF& bounds, qreal radius = 0);
    static QPainterPath Circle(QPointF centre, qreal radius);
    static QPainterPath Lines(const QList<QPointF>& points);

    void Fill(const QTransform& plane, const QPainterPath& shape, const char* color, qreal opacity = 1);
    void Stroke(const QTransform& plane, const QPainterPath& shape, const char* color, qreal width,
                Qt::PenStyle style = Qt::SolidLine);
    /// A solid with `footprint` between two heights, lit from the left.
    void Extrude(const QPainterPath& footprint, qreal bottom, qreal top, const char* sideColor, const char* topColor);
    /// `text` on a pill, centred on the origin of `plane`.
    void Label(const QTransform& plane, const QString& text, const char* color, qreal height = 0.62);

    /// Until `Restore`, draws `scale` times as large, with the room's origin moved to `origin` on the floor.
    void Place(QPointF origin, qreal scale);
    /// Until `Restore`, draws only inside `shape`.
    void Clip(const QTransform& plane, const QPainterPath& shape);
    void Restore() { _painter.restore(); }

private:
    QPainter& _painter;
    const SkinManager& _skin;
};

}  // namespace kavrel
