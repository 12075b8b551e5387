/*
 * Draws on an image through a painter whose transform turns metres, with y upwards, into texels.
 * Strokes go onto the picture in the order of the calls, and `Take` ends the painter and hands the
 * picture over, so it comes last. Random numbers come from one generator seeded with the ground
 * colour, which makes the order of calls part of the result.
 */
#include "simulator/room/SurfacePainter.h"

#include <algorithm>
#include <cmath>

#include <QRadialGradient>
#include <QtMath>

namespace kavrel::simulator {
namespace {

// Each side is limited on its own. At 240 texels per metre, 3 m gives 720, while 8 m stops at
// 1536.
QSize TexelCount(Vec2 size, float texelsPerMetre) {
    const glm::ivec2 count = glm::clamp(size * texelsPerMetre, 2.0F, 1536.0F);
    return {count.x, count.y};
}

}  // namespace

SurfacePainter::SurfacePainter(Vec2 size, QColor ground, float texelsPerMetre)
    : _area(0, 0, size.x, size.y),
      _picture(TexelCount(size, texelsPerMetre), QImage::Format_RGB32),
      _random(ground.rgb()) {
    _picture.fill(ground);
    _painter.begin(&_picture);
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Puts the origin at the bottom left and turns y upwards. On a surface of 3 by 2 m with 720 by
    // 480 texels, the point (1, 0.5) lands on texel (240, 360).
    _painter.translate(0, _picture.height());
    _painter.scale(_picture.width() / _area.width(), -_picture.height() / _area.height());
}

double SurfacePainter::Random(double least, double most) {
    return std::lerp(least, most, static_cast<double>(_random()) / std::minstd_rand::max());
}

QPointF SurfacePainter::RandomPoint(const QRectF& area) {
    // Braces fix the order, x before y, so the same numbers go to the same coordinates with any
    // compiler.
    return {Random(area.left(), area.right()), Random(area.top(), area.bottom())};
}

void SurfacePainter::Fill(const QRectF& area, const QBrush& brush) {
    _painter.fillRect(area, brush);
}

void SurfacePainter::Line(QPointF from, QPointF to, double width, QColor color) {
    // The width is in metres too, as the pen is scaled with the painter.
    _painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    _painter.drawLine(from, to);
}

// Ten straight pieces. Angles start at +x and run counterclockwise, since y points up.
void SurfacePainter::Arc(QPointF center, double radius, double fromDegrees, double degrees, double width,
                         QColor color) {
    constexpr int Steps = 10;
    QPolygonF points;
    for (int step = 0; step <= Steps; ++step) {
        const double angle = qDegreesToRadians(fromDegrees + degrees * step / Steps);
        points << center + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    _painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    _painter.drawPolyline(points);
}

void SurfacePainter::Dot(QPointF center, double radius, QColor color) {
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(color);
    _painter.drawEllipse(center, radius, radius);
}

void SurfacePainter::Smudge(QPointF center, QSizeF radii, QColor color) {
    QRadialGradient fade({0, 0}, 1);
    // Full colour reaches 45% of the way out, then only the alpha falls. Past the rim the gradient
    // stays transparent, so the corners of the square remain untouched.
    fade.setColorAt(0.45, color);
    color.setAlpha(0);
    fade.setColorAt(1, color);
    _painter.save();
    _painter.translate(center);
    _painter.scale(radii.width(), radii.height());
    _painter.fillRect(QRectF(-1, -1, 2, 2), fade);
    _painter.restore();
}

// One noise pixel for each patch, blended smoothly when stretched. Patches of 0.3 m on a width of
// 1 m are rounded up to 4, each 0.25 m wide.
void SurfacePainter::Mottle(const QRectF& area, QSizeF patchSize, double strength) {
    const QSize count(qCeil(area.width() / patchSize.width()), qCeil(area.height() / patchSize.height()));
    _painter.drawImage(area, Noise(count, strength));
}

void SurfacePainter::Grain(double strength) {
    _painter.save();
    // Without the transform, one noise pixel covers one texel. Larger pictures repeat the tile.
    _painter.resetTransform();
    _painter.fillRect(_picture.rect(), Noise(_picture.size().boundedTo({151, 139}), strength));
    _painter.restore();
}

QImage SurfacePainter::Take() {
    _painter.end();
    return std::move(_picture);
}

QImage SurfacePainter::Noise(QSize size, double strength) {
    QImage noise(size, QImage::Format_ARGB32_Premultiplied);
    const int alpha = qRound(255 * strength);
    for (int y = 0; y < noise.height(); ++y) {
        std::generate_n(reinterpret_cast<QRgb*>(noise.scanLine(y)), noise.width(), [&] {
            // Mostly light, like the grounds, so that they keep their brightness.
            const int grey = qRound(alpha * std::sqrt(Random(0, 1)));
            return qRgba(grey, grey, grey, alpha);
        });
    }
    return noise;
}

}  // namespace kavrel::simulator
