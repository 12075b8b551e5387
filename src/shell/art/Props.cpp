/*
 * Composes the room's parts, furniture and markers from a sketch's fills, strokes and solids. Each
 * function paints at once over what is already there and keeps no state, so within it the covered
 * parts come before those in front, and callers have to order the props among themselves in the
 * same way.
 */
#include "shell/art/Props.h"

namespace kavrel::Props {

using S = Sketch;

void Slab(Sketch& sketch, const char* color) {
    // The rectangle runs from -0.15 to 4, so the slab also lies under the walls, which are 0.15
    // thick. Its top is at height 0, where things stand.
    sketch.Extrude(S::Rectangle({-0.15, -0.15, 4.15, 4.15}), -0.2, 0, "palette.sand", color);
}

void Walls(Sketch& sketch, qreal height) {
    const QList<QPointF> footprint{{-0.15, -0.15}, {4, -0.15}, {4, 0}, {0, 0}, {0, 4}, {-0.15, 4}, {-0.15, -0.15}};
    sketch.Fill(S::LeftWall(), S::Rectangle({0, 0, 4, height}), "palette.linen");
    sketch.Fill(S::RightWall(), S::Rectangle({0, 0, 4, height}), "palette.white");
    // The left wall's cut end lies in the plane z = 4, so it takes the other wall's transform; the
    // right wall's end, at x = 4, does the reverse.
    sketch.Fill(S::RightWall(4), S::Rectangle({-0.15, 0, 0.15, height}), "palette.sand");
    sketch.Fill(S::LeftWall(4), S::Rectangle({-0.15, 0, 0.15, height}), "palette.stone");
    sketch.Fill(S::Floor(height), S::Lines(footprint), "accent.dark");
}

void Tiles(Sketch& sketch, const QTransform& plane, const QRectF& area, qreal size, const char* even, const char* odd) {
    constexpr qreal Joint = 0.025;
    // The white shows through as joints: each tile is inset by 0.025, which leaves 0.05 between
    // two tiles and 0.025 at the border.
    sketch.Fill(plane, S::Rectangle(area), "palette.white");
    // Rounded, since a quotient such as 1.2 / 0.4 can come out just below 3 and would lose a row
    // if cut off. The tiles fill the area exactly only when its sides are whole multiples of
    // `size`.
    for (int row = 0; row < qRound(area.height() / size); ++row) {
        for (int column = 0; column < qRound(area.width() / size); ++column) {
            const QRectF tile(area.topLeft() + QPointF(column, row) * size, QSizeF(size, size));
            sketch.Fill(plane, S::Rectangle(tile.adjusted(Joint, Joint, -Joint, -Joint)),
                        (row + column) % 2 ? odd : even);
        }
    }
}

void Door(Sketch& sketch, qreal z) {
    sketch.Fill(S::LeftWall(), S::Rectangle({z, 0, 1.05, 1.8}), "art.woodDark");
    // The frame shows 0.08 at both sides and at the top, but not at the floor.
    sketch.Fill(S::LeftWall(), S::Rectangle({z + 0.08, 0, 0.89, 1.72}), "art.wood");
    sketch.Fill(S::LeftWall(), S::Circle({z + 0.25, 0.85}, 0.07), "accent.dark");
}

void Window(Sketch& sketch, qreal x) {
    sketch.Fill(S::RightWall(), S::Rectangle({x, 0.95, 1.5, 0.95}), "art.steel");
    sketch.Fill(S::RightWall(), S::Rectangle({x + 0.07, 1.02, 0.65, 0.81}), "art.water");
    sketch.Fill(S::RightWall(), S::Rectangle({x + 0.78, 1.02, 0.65, 0.81}), "art.water");
}

void Bath(Sketch& sketch, QPointF corner) {
    const QRectF rim(corner, QSizeF(2.5, 1.2));
    // The radius shrinks with the inset, 0.6 - 0.13 = 0.47, which keeps the rim equally wide
    // around its round ends.
    const QPainterPath hollow = S::Rectangle(rim.adjusted(0.13, 0.13, -0.13, -0.13), 0.47);
    sketch.Fill(S::Floor(), S::Rectangle(rim.adjusted(0, 0, 0.15, 0.08), 0.6), "shadow");
    sketch.Extrude(S::Rectangle(rim, 0.6), 0, 0.75, "art.porcelain", "art.porcelain");
    sketch.Stroke(S::Floor(0.75), S::Rectangle(rim, 0.6), "art.porcelainShade", 0.04);
    sketch.Fill(S::Floor(0.75), hollow, "art.porcelainShade");
    // The water lies 0.19 below the rim, so its shape sits lower in the picture. Clipping to the
    // opening keeps it off the front rim and leaves a strip of the far inner side in view.
    sketch.Clip(S::Floor(0.75), hollow);
    sketch.Fill(S::Floor(0.56), hollow, "art.water");
    sketch.Restore();
    sketch.Stroke(S::Floor(0.75), hollow, "art.porcelain", 0.05);

    // Drawn in an upright plane through the middle of the bath's width, where the second
    // coordinate is the height.
    QPainterPath tap({rim.left() + 0.05, 0.75});
    tap.lineTo(rim.left() + 0.05, 1.15);
    tap.cubicTo(rim.left() + 0.05, 1.45, rim.left() + 0.5, 1.45, rim.left() + 0.5, 1.15);
    sketch.Stroke(S::RightWall(rim.center().y()), tap, "art.steel", 0.09);
}

void Basin(Sketch& sketch, qreal z) {
    sketch.Fill(S::LeftWall(), S::Circle({z + 0.6, 1.6}, 0.45), "art.woodDark");
    sketch.Fill(S::LeftWall(), S::Circle({z + 0.6, 1.6}, 0.39), "art.waterSoft");
    sketch.Extrude(S::Rectangle({0, z, 0.7, 1.2}), 0.2, 0.7, "art.wood", "art.wood");
    sketch.Stroke(S::LeftWall(0.7), S::Lines({{z + 0.4, 0.5}, {z + 0.8, 0.5}}), "accent.dark", 0.05);
    // The top is 0.04 deeper than the cabinet and so juts out over its front.
    sketch.Extrude(S::Rectangle({0, z, 0.74, 1.2}), 0.7, 0.82, "art.porcelain", "art.porcelain");
    sketch.Fill(S::Floor(0.82), S::Rectangle({0.16, z + 0.2, 0.46, 0.8}, 0.2), "art.water");
}

void Plant(Sketch& sketch, QPointF at) {
    sketch.Extrude(S::Circle(at, 0.24), 0, 0.5, "art.clay", "art.woodDark");
    QPainterPath leaf;
    leaf.quadTo(-0.32, -0.55, 0, -1.05);
    leaf.quadTo(0.32, -0.55, 0, 0);
    // The outer leaves come first and are smaller: 42 degrees gives 1.1 - 0.35 = 0.75, and 16
    // degrees about 0.97. All start at 0.48, just inside the pot's top at 0.5.
    for (const int angle : {-42, 40, -18, 16}) {
        const qreal size = 1.1 - qAbs(angle) / 120.0;
        sketch.Fill(QTransform().rotate(angle).scale(size, size) * S::Facing(at.x(), 0.48, at.y()), leaf,
                    angle < 0 ? "accent" : "palette.green");
    }
}

void FloorDots(Sketch& sketch) {
    for (int x = 1; x < 8; ++x) {
        for (int z = 1; z < 8; ++z) sketch.Fill(S::Floor(), S::Circle({x / 2.0, z / 2.0}, 0.05), "accent", 0.55);
    }
}

void Marker(Sketch& sketch, QPointF at) {
    sketch.Fill(S::Facing(at.x(), 0, at.y()), S::Circle({}, 0.19), "palette.white");
    sketch.Fill(S::Facing(at.x(), 0, at.y()), S::Circle({}, 0.13), "accent");
}

void Reticle(Sketch& sketch, QPointF at) {
    sketch.Fill(S::Floor(), S::Circle(at, 0.4), "palette.white", 0.7);
    sketch.Stroke(S::Floor(), S::Circle(at, 0.4), "accent", 0.07);
    sketch.Fill(S::Floor(), S::Circle(at, 0.09), "accent");
}

void Phone(Sketch& sketch, const QRectF& target) {
    const QTransform phone = QTransform().rotate(10) * QTransform::fromTranslate(2.55, 3.0);
    const QPolygonF seen = S::Floor().map(QPolygonF(target));
    // From the phone the path goes to the target's right, far, left and front corners, and the
    // fill closes it back to the phone. It is drawn first, so the phone covers its tip.
    sketch.Fill({}, S::Lines({phone.map(QPointF(0, -0.6)), seen[1], seen[0], seen[3], seen[2]}), "accent.light", 0.5);
    sketch.Fill(phone, S::Rectangle({-0.6, -1.15, 1.2, 2.3}, 0.22), "palette.ink");
    sketch.Fill(phone, S::Rectangle({-0.52, -1.07, 1.04, 2.14}, 0.15), "accent.soft");
    sketch.Stroke(phone, S::Rectangle({-0.28, -0.4, 0.56, 0.56}, 0.12), "accent", 0.05);
    sketch.Fill(phone, S::Circle({0, 0.75}, 0.15), "accent");
}

}  // namespace kavrel::Props
