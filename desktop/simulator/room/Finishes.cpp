/*
 * Makes functions that paint a surface when they are called with its size in metres. Each builds
 * up its picture on a SurfacePainter of its own and takes it out at the end, so the functions keep
 * nothing between calls. Later layers cover earlier ones, which makes the order of the painting
 * calls part of the look. Coordinates start at the lower left corner and y grows upwards, so top()
 * of a QRectF is its lower edge here.
 */
#include "simulator/room/Finishes.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>

#include "simulator/room/SurfacePainter.h"

namespace kavrel::simulator::Finishes {
namespace {

constexpr QColor Plaster(249, 245, 237);
constexpr QColor Pencil(70, 70, 78, 105);

constexpr QColor Filler(int alpha) {
    return {253, 252, 247, alpha};
}

/// The sweeps that a trowel leaves in a wet surface.
void PaintTrowelMarks(SurfacePainter& painter, double perSquareMetre, int alpha) {
    const QRectF area = painter.Area();
    for (int left = qRound(area.width() * area.height() * perSquareMetre); left > 0; --left) {
        const QPointF center = painter.RandomPoint(area);
        const double radius = painter.Random(0.25, 0.6);
        const double from = painter.Random(0, 360);
        const double sweep = painter.Random(30, 80);
        const double width = painter.Random(0.05, 0.16);
        painter.Arc(center, radius, from, sweep, width, left % 2 ? Filler(alpha) : QColor(120, 110, 96, alpha / 2));
        painter.Arc(center, radius + width / 2, from, sweep, 0.005, QColor(110, 102, 90, alpha));
    }
}

/// A band of filler, drawn out to the sides in several passes of the knife.
void PaintJoint(SurfacePainter& painter, QPointF from, QPointF to, const QRectF& board) {
    const bool upright = from.x() == to.x();
    // A smudge about every 10 cm and one more for the far end: 2 metres give 20 strokes and 21
    // smudges. At least one stroke keeps the division below from failing on a very short joint.
    const int strokes = std::max(1, qRound(QLineF(from, to).length() / 0.1));
    for (int stroke = 0; stroke <= strokes; ++stroke) {
        const QSizeF radii(painter.Random(0.05, 0.085), painter.Random(0.12, 0.2));
        const QPointF center = from + (to - from) * stroke / strokes;
        painter.Smudge(center, upright ? radii : radii.transposed(), Filler(110));
    }
    // The line has no width until it is adjusted, so this must come before the cut to the board.
    // At the board's outer edge half of the 7 cm band remains.
    const QRectF core = QRectF(from, to).adjusted(-0.035, -0.035, 0.035, 0.035);
    painter.Fill(core & board, Filler(130));
}

void PaintPlasterboard(SurfacePainter& painter, const QRectF& area) {
    constexpr double BoardWidth = 1.25;
    constexpr double BoardHeight = 2;
    constexpr double ScrewPitch = 0.25;
    painter.Fill(area, QColor(190, 219, 197));
    painter.Mottle(area, {0.3, 0.45}, 0.05);

    // Two steps for each board, stretched to fill the area: 2.6 metres give two boards and steps
    // of 0.65, with joints at 0, 1.3 and 2.6. The odd steps run up the middle of a board and get
    // screws instead.
    const int studs = std::max(1, qRound(area.width() / BoardWidth)) * 2;
    for (int stud = 0; stud <= studs; ++stud) {
        const double x = area.left() + area.width() * stud / studs;
        if (stud % 2 == 0) {
            PaintJoint(painter, {x, area.top()}, {x, area.bottom()}, area);
            continue;
        }
        for (int screw = 0; (screw + 0.6) * ScrewPitch < area.height(); ++screw) {
            const QPointF at(x + painter.Random(-0.008, 0.008), area.top() + (screw + 0.6) * ScrewPitch);
            painter.Smudge(at, {painter.Random(0.024, 0.034), painter.Random(0.035, 0.06)}, Filler(200));
            painter.Dot(at, 0.004, QColor(120, 120, 116, 70));
        }
    }
    if (area.height() > BoardHeight) {
        const double y = area.top() + BoardHeight;
        PaintJoint(painter, {area.left(), y}, {area.right(), y}, area);
    }
}

/// The plumber's pencil cross, and the filler around the hole.
void PaintPipeHole(SurfacePainter& painter, QPointF at) {
    painter.Smudge(at, {0.085, 0.075}, Filler(190));
    // Drawn after the filler, which would otherwise dim the cross.
    painter.Line(at - QPointF(0.09, 0), at + QPointF(0.09, 0), 0.003, Pencil);
    painter.Line(at - QPointF(0, 0.09), at + QPointF(0, 0.09), 0.003, Pencil);
}

/// The height mark that the trades measure from, one metre above the floor.
void PaintDatum(SurfacePainter& painter, double x) {
    painter.Line({x - 0.16, 1}, {x + 0.16, 1}, 0.003, Pencil);
    painter.Line({x, 1}, {x - 0.025, 1.045}, 0.003, Pencil);
    painter.Line({x, 1}, {x + 0.025, 1.045}, 0.003, Pencil);
    painter.Line({x - 0.025, 1.045}, {x + 0.025, 1.045}, 0.003, Pencil);
}

void PaintGarden(SurfacePainter& painter) {
    const QRectF area = painter.Area();
    QLinearGradient sky(0, 0, 0, area.height());
    sky.setStops({{0.25, QColor(250, 252, 253)}, {1, QColor(188, 218, 248)}});
    painter.Fill(area, sky);
    for (int cloud = 0; cloud < 7; ++cloud) {
        painter.Smudge(painter.RandomPoint(area), {0.3, 0.07}, QColor(255, 255, 255, 110));
    }
    for (int left = qRound(260 * area.width()); left > 0; --left) {
        const double x = painter.Random(0, area.width());
        // The top of the foliage waves between 0.18 and 0.42 of the height.
        const double crown = area.height() * (0.3 + 0.12 * std::sin(x * 5 + 0.6));
        const double height = painter.Random(0, 1);
        const double radius = painter.Random(0.025, 0.07);
        const auto lightness = static_cast<float>(0.56 + 0.14 * height + painter.Random(0, 0.14));
        painter.Smudge({x, crown * height}, {radius, radius}, QColor::fromHslF(0.25F, 0.36F, lightness, 0.75F));
    }
}

/// A border of the given width just inside `area`.
void PaintBorder(SurfacePainter& painter, const QRectF& area, double width, QColor color) {
    // The strips overlap in the corners, where a translucent colour would count twice. The callers
    // pass opaque ones.
    painter.Fill({area.left(), area.top(), area.width(), width}, color);
    painter.Fill({area.left(), area.bottom() - width, area.width(), width}, color);
    painter.Fill({area.left(), area.top(), width, area.height()}, color);
    painter.Fill({area.right() - width, area.top(), width, area.height()}, color);
}

QRectF Inset(const QRectF& area, double margin) {
    return area.adjusted(margin, margin, -margin, -margin);
}

}  // namespace

Finish Plain(QColor color) {
    return [color](Vec2 size) { return SurfacePainter(size, color, 32).Take(); };
}

Finish Wood(QColor color) {
    return [color](Vec2 size) {
        SurfacePainter painter(size, color, 400);
        const QRectF area = painter.Area();
        const bool lying = size.x >= size.y;
        const QPointF along = lying ? QPointF(1, 0) : QPointF(0, 1);
        // The count goes by the side across the grain: a batten 7 cm wide gets 18 streaks, however
        // long it is.
        for (int left = qRound(std::min(size.x, size.y) * 260); left > 0; --left) {
            const QPointF center = painter.RandomPoint(area);
            const QSizeF radii(painter.Random(0.15, 0.5), painter.Random(0.002, 0.009));
            painter.Smudge(center, lying ? radii : radii.transposed(), QColor(160, 112, 60, 26));
        }
        painter.Mottle(area, QSizeF(0.02 + along.x() * 0.4, 0.02 + along.y() * 0.4), 0.05);
        painter.Grain(0.03);
        return painter.Take();
    };
}

Finish Screed() {
    return [](Vec2 size) {
        SurfacePainter painter(size, QColor(226, 222, 214));
        const QRectF area = painter.Area();
        PaintTrowelMarks(painter, 12, 13);
        painter.Mottle(area, {0.45, 0.4}, 0.09);
        painter.Mottle(area, {0.11, 0.12}, 0.06);
        painter.Mottle(area, {0.025, 0.025}, 0.04);
        painter.Grain(0.08);
        // Specks and drops come after the grain, so that it leaves them crisp. One speck in three
        // is light.
        for (int left = qRound(size.x * size.y * 60); left > 0; --left) {
            const QPointF at = painter.RandomPoint(area);
            painter.Dot(at, painter.Random(0.0015, 0.004), left % 3 ? QColor(95, 90, 84, 60) : Filler(130));
        }
        // Filler that dripped from the knife.
        for (int left = qRound(size.x * size.y); left > 0; --left) {
            const QPointF at = painter.RandomPoint(area);
            painter.Smudge(at, {0.22, 0.18}, Filler(18));
            for (int drop = 0; drop < 4; ++drop) {
                const QPointF offset = painter.RandomPoint({-0.07, -0.07, 0.14, 0.14});
                painter.Dot(at + offset, painter.Random(0.002, 0.008), Filler(140));
            }
        }
        return painter.Take();
    };
}

Finish Ceiling() {
    return [](Vec2 size) {
        SurfacePainter painter(size, QColor(255, 254, 251), 64);
        painter.Mottle(painter.Area(), {0.4, 0.4}, 0.03);
        return painter.Take();
    };
}

Finish WallLining(const RoomLayout& layout, Wall wall) {
    // The layout is copied in, so the finish does not depend on the caller's one staying alive.
    return [layout, wall](Vec2 size) {
        const Rectangle whole = layout.WholeWall(wall);
        const auto place = [&](const WallArea& part) {
            const Rectangle rectangle = layout.OnWall(part);
            // Turns an offset between centres into a lower left corner. A board of 1 by 2 metres
            // whose centre is (-1.5, -0.25) from that of a 4 by 2.5 wall lands at (0, 0).
            const Vec2 corner = whole.OffsetOf(rectangle.Center.Position) + (size - rectangle.Size) / 2.0F;
            return QRectF(corner.x, corner.y, rectangle.Size.x, rectangle.Size.y);
        };

        SurfacePainter painter(size, Plaster);
        PaintTrowelMarks(painter, 7, 11);
        painter.Mottle(painter.Area(), {0.5, 0.4}, 0.055);
        for (const WallArea& board : layout.Plasterboard) {
            if (board.Side == wall) PaintPlasterboard(painter, place(board));
        }
        for (const PipeStub& pipe : layout.Pipes) {
            if (pipe.Side != wall) continue;
            // A pipe is a single spot, so both ends are the same and the area has no size; only
            // its centre matters.
            PaintPipeHole(painter, place({wall, pipe.Along, pipe.Along, pipe.Height, pipe.Height}).center());
        }
        PaintDatum(painter, size.x * 0.92);
        // The foam strip that keeps the screed off the wall.
        painter.Fill({0, 0, size.x, 0.03}, QColor(176, 198, 216));
        painter.Mottle(painter.Area(), {0.05, 0.05}, 0.022);
        painter.Grain(0.035);
        return painter.Take();
    };
}

Finish DoorLeaf() {
    return [](Vec2 size) {
        SurfacePainter painter(size, QColor(252, 251, 248));
        const QRectF area = painter.Area();
        const double margin = std::min(area.width(), area.height()) * 0.15;
        const double rail = area.height() * 0.42;
        // The two panels overlap by one margin, so that after the inset one margin, not two, lies
        // between them. A leaf of 0.8 by 2 metres has a margin of 0.12; its lower panel ends at
        // 0.78 and the upper one starts at 0.9.
        for (const QRectF& panel : {QRectF(0, 0, area.width(), rail + margin / 2),
                                    QRectF(QPointF(0, rail - margin / 2), area.bottomRight())}) {
            PaintBorder(painter, Inset(panel, margin), 0.022, QColor(236, 235, 231));
            PaintBorder(painter, Inset(panel, margin), 0.005, QColor(208, 206, 201));
        }
        PaintBorder(painter, area, 0.006, QColor(120, 116, 110));
        return painter.Take();
    };
}

Finish WindowPane() {
    return [](Vec2 size) {
        constexpr QColor Frame(233, 234, 234);
        SurfacePainter painter(size, Frame, 400);
        // The garden fills the whole picture first; frame and sashes then cover its edges.
        PaintGarden(painter);
        const QRectF area = painter.Area();
        const QRectF opening = Inset(area, 0.03);
        const QRectF sash(opening.topLeft(), QSizeF(opening.width() / 2, opening.height()));
        PaintBorder(painter, area, 0.03, Frame.darker(104));
        for (const QRectF& each : {sash, sash.translated(sash.width(), 0)}) {
            // All three borders start at the same outer edge, so the widest must come first. What
            // shows of it is a 5 mm line beside the glass.
            PaintBorder(painter, each, 0.05, QColor(112, 118, 122));
            PaintBorder(painter, each, 0.045, Frame);
            PaintBorder(painter, each, 0.003, QColor(186, 187, 188));
        }
        // Lies on the right sash's frame, which covers the first 4.5 cm past the middle; the lever
        // hangs down from there.
        const QPointF handle = area.center() + QPointF(0.022, 0);
        painter.Line(handle, handle - QPointF(0, 0.1), 0.016, QColor(160, 163, 167));
        return painter.Take();
    };
}

}  // namespace kavrel::simulator::Finishes
