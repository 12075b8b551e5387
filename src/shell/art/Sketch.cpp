/*
 * Projects flat paths from the planes of a room into the picture and paints them in skin colours.
 * The constructor scales and moves the painter, so everything after it works in room units.
 * Placing and clipping each save the painter's state and need a `Restore` of their own, innermost
 * first.
 */
#include "shell/art/Sketch.h"

#include <algorithm>

#include "engine/ui/Fonts.h"

namespace kavrel {

namespace {

/// How far a step along x or z leads across the picture, and down it.
constexpr qreal Across = 0.866;
// The two are the cosine and sine of 30 degrees, so a unit along x or z stays a unit long in the
// picture.
constexpr qreal Down = 0.5;

}  // namespace

Sketch::Sketch(QPainter& painter, const SkinManager& skin, QSizeF size) : _painter(painter), _skin(skin) {
    const qreal scale = std::min(size.width() / 7.4, size.height() / 6.8);
    _painter.setRenderHint(QPainter::Antialiasing);
    // With walls up to -2.2 and the front corner at 4, the room's middle is (4 - 2.2) / 2 = 0.9
    // below its origin, hence the shift up.
    _painter.translate(size.width() / 2, size.height() / 2 - 0.9 * scale);
    _painter.scale(scale, scale);
}

QTransform Sketch::Floor(qreal y) {
    // The point (4, 0) lands at (3.46, 2) and (4, 4) at (0, 4); height only moves the result up.
    return {Across, Down, -Across, Down, 0, -y};
}

QTransform Sketch::LeftWall(qreal x) {
    return {-Across, Down, 0, -1, Across * x, Down * x};
}

QTransform Sketch::RightWall(qreal z) {
    return {Across, Down, 0, -1, -Across * z, Down * z};
}

QTransform Sketch::Facing(qreal x, qreal y, qreal z) {
    const QPointF at = Floor(y).map(QPointF(x, z));
    // Only the position is projected, so shapes here are neither skewed nor shrunk.
    return QTransform::fromTranslate(at.x(), at.y());
}

QPainterPath Sketch::Rectangle(const QRectF& bounds, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

QPainterPath Sketch::Circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Sketch::Lines(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

void Sketch::Fill(const QTransform& plane, const QPainterPath& shape, const char* color, qreal opacity) {
    QColor paint = _skin.GetColor(color);
    // Multiplied, so a skin colour that is already translucent stays so.
    paint.setAlphaF(paint.alphaF() * static_cast<float>(opacity));
    _painter.fillPath(plane.map(shape), paint);
}

void Sketch::Stroke(const QTransform& plane, const QPainterPath& shape, const char* color, qreal width,
                    Qt::PenStyle style) {
    // The path is mapped before it is stroked, so the plane does not skew the line's width.
    _painter.strokePath(plane.map(shape), QPen(_skin.GetColor(color), width, style, Qt::RoundCap, Qt::RoundJoin));
}

void Sketch::Extrude(const QPainterPath& footprint, qreal bottom, qreal top, const char* sideColor,
                     const char* topColor) {
    // Curves are flattened to a tolerance meant for pixels, so the outline is taken at a larger scale.
    constexpr qreal Enlarged = 100;
    const QPolygonF outline = QTransform::fromScale(1 / Enlarged, 1 / Enlarged)
                                  .map(footprint.toFillPolygon(QTransform::fromScale(Enlarged, Enlarged)));
    QPainterPath sides;
    // Faces that overlap in one path would cancel out under the default odd-even rule. One path
    // for all of them also keeps the translucent shadow from doubling.
    sides.setFillRule(Qt::WindingFill);
    QPainterPath shaded = sides;
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const QLineF edge(outline[i - 1], outline[i]);
        // Relies on outlines that run from x towards z, as `Rectangle` and `Circle` make them. Of
        // a rectangle, the edges at the greatest x (dx = 0, dy > 0) and the greatest z (dx < 0, dy
        // = 0) stay.
        if (edge.dy() <= edge.dx()) continue;  // faces away
        const QLineF low = Floor(bottom).map(edge);
        const QLineF high = Floor(top).map(edge);
        const QList<QPointF> face{low.p1(), low.p2(), high.p2(), high.p1(), low.p1()};
        sides.addPolygon(face);
        // Of those two, only the face at the greatest x, on the right, is shaded.
        if (edge.dy() > -edge.dx()) shaded.addPolygon(face);
    }
    Fill({}, sides, sideColor);
    Fill({}, shaded, "shadow", 0.7);
    Fill(Floor(top), footprint, topColor);
}

void Sketch::Label(const QTransform& plane, const QString& text, const char* color, qreal height) {
    QFont font(Fonts::Text);
    // The text is laid out large and then shrunk: the pill is 100 high here, so scaling by
    // `height` / 100 makes it `height` high.
    font.setPixelSize(60);
    font.setWeight(QFont::Bold);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    letters.translate(-letters.boundingRect().center());
    const qreal width = letters.boundingRect().width() + 60;
    const QTransform scaled = QTransform::fromScale(height / 100, height / 100) * plane;
    Fill(scaled, Rectangle({-width / 2, -50, width, 100}, 50), color);
    Fill(scaled, letters, "text.onAccent");
}

void Sketch::Place(QPointF origin, qreal scale) {
    _painter.save();
    // Moved before scaling, so `origin` counts in the units in force before this call.
    _painter.translate(Floor().map(origin));
    _painter.scale(scale, scale);
}

void Sketch::Clip(const QTransform& plane, const QPainterPath& shape) {
    _painter.save();
    _painter.setClipPath(plane.map(shape));
}

}  // namespace kavrel
