#pragma once

#include <random>

#include <QImage>
#include <QPainter>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// Paints a surface in metres, from its bottom left. The same strokes always give the same picture.
class SurfacePainter {
public:
    SurfacePainter(Vec2 size, QColor ground, float texelsPerMetre = 240);

    QRectF Area() const { return _area; }
    double Random(double least, double most);
    QPointF RandomPoint(const QRectF& area);

    void Fill(const QRectF& area, const QBrush& brush);
    void Line(QPointF from, QPointF to, double width, QColor color);
    void Arc(QPointF center, double radius, double fromDegrees, double degrees, double width, QColor color);
    void Dot(QPointF center, double radius, QColor color);
    /// A spot that fades out towards its rim.
    void Smudge(QPointF center, QSizeF radii, QColor color);
    /// Lighter and darker patches of about `patchSize`; `strength` runs from 0 to 1.
    void Mottle(const QRectF& area, QSizeF patchSize, double strength);
    /// The same, texel by texel and all over.
    void Grain(double strength);

    /// Ends the painting.
    QImage Take();

private:
    QImage Noise(QSize size, double strength);

    QRectF _area;
    QImage _picture;
    QPainter _painter;
    std::minstd_rand _random;
};

}  // namespace kavrel::simulator
