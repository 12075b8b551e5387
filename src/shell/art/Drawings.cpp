/*
 * Paints four small isometric scenes, each at one of three steps, by layering calls on a sketch.
 * Nothing sorts by depth, so the order of the calls decides what covers what: floor and walls come
 * first, then the things on them, and labels last. Shared helpers draw the rooms, the printed
 * sheet and the outlines, and every origin that a scene moves is restored before the scene ends.
 */
#include "shell/art/Drawings.h"

#include <array>
#include <string_view>

#include "shell/art/Props.h"

namespace kavrel::Drawings {

using S = Sketch;
using namespace Props;

namespace {

void EmptyRoom(Sketch& sketch) {
    Slab(sketch, "palette.paper");
    Walls(sketch);
}

void FurnishedRoom(Sketch& sketch) {
    Slab(sketch, "palette.paper");
    Tiles(sketch, S::Floor(), {0, 0, 4, 4}, 1, "accent.light", "palette.mistDark");
    Walls(sketch);
    Window(sketch, 1.9);
    Basin(sketch, 2.3);
    Bath(sketch, {1.2, 0.15});
}

/// A printed plan with its code.
void Print(Sketch& sketch) {
    // The same sheet, 0.12 lower, so that only a strip of shadow shows below the white one.
    sketch.Fill(S::Floor(-0.12), S::Rectangle({-0.3, -0.3, 4.25, 4.25}, 0.1), "shadow");
    sketch.Fill(S::Floor(), S::Rectangle({-0.3, -0.3, 4.25, 4.25}, 0.1), "palette.white");
    constexpr std::array<std::string_view, 7> Code{"###.###", "#.#.#.#", "###.###", "...#...",
                                                   "###.#.#", "#.#..#.", "###.###"};
    for (int row = 0; const std::string_view modules : Code) {
        for (int column = 0; const char module : modules) {
            // Modules are 0.11 apart but 0.115 wide, so neighbours overlap and no seam shows. The
            // last column starts at 2.95 + 0.66 = 3.61 and ends at 3.725, inside the sheet's edge
            // at 3.95.
            const QRectF square(2.95 + 0.11 * column++, 2.95 + 0.11 * row, 0.115, 0.115);
            if (module == '#') sketch.Fill(S::Floor(), S::Rectangle(square), "palette.ink");
        }
        ++row;
    }
    sketch.Stroke(S::Floor(), S::Lines({{0.1, 3.2}, {2.2, 3.2}}), "palette.stone", 0.07);
    sketch.Stroke(S::Floor(), S::Lines({{0.1, 3.55}, {1.4, 3.55}}), "palette.stone", 0.07);
}

void Outline(Sketch& sketch, const QList<QPointF>& points) {
    sketch.Stroke(S::Floor(), S::Lines(points), "accent", 0.08);
    // The markers come after the line, to cover its corners.
    for (const QPointF& point : points) Marker(sketch, point);
}

/// An outline that is being tapped out, with the reticle where its next point would go.
void OpenOutline(Sketch& sketch, const QList<QPointF>& points, QPointF next) {
    // The outline goes on last, so its final marker covers the start of the dotted line. `points`
    // must not be empty, since its last point is read.
    Reticle(sketch, next);
    sketch.Stroke(S::Floor(), S::Lines({points.last(), next}), "accent", 0.07, Qt::DotLine);
    Outline(sketch, points);
}

}  // namespace

void Tiling(Sketch& sketch, int step) {
    EmptyRoom(sketch);
    if (step == 0) {
        FloorDots(sketch);
        Phone(sketch, {1, 1, 2, 2});
    } else if (step == 1) {
        // Four columns by three rows. The outline below follows the left, far and right edges of
        // this area and leaves the front one open.
        Tiles(sketch, S::Floor(), {0.4, 0.4, 3.2, 2.4}, 0.8, "art.clayLight", "art.claySoft");
        OpenOutline(sketch, {{0.4, 2.8}, {0.4, 0.4}, {3.6, 0.4}, {3.6, 2.8}}, {2.4, 3.45});
    } else {
        Tiles(sketch, S::LeftWall(), {0, 0, 4, 1.2}, 0.4, "accent", "palette.tealLight");
        Tiles(sketch, S::RightWall(), {0, 0, 4, 1.2}, 0.4, "accent.light", "palette.mistDark");
        Tiles(sketch, S::Floor(), {0, 0, 4, 4}, 0.8, "art.clay", "art.clayLight");
        Plant(sketch, {3.5, 0.5});
        const QPainterPath tile = S::Rectangle({2.4, 2.4, 0.8, 0.8});
        // White hides the pattern under one tile of the 0.8 grid, the fourth along both axes, and
        // the shadow then darkens that gap. The same path, raised to between 0.62 and 0.74,
        // becomes the tile that hovers over it.
        sketch.Fill(S::Floor(), tile, "palette.white");
        sketch.Fill(S::Floor(), tile, "shadow");
        sketch.Extrude(tile, 0.62, 0.74, "palette.white", "accent");
    }
}

void Placement(Sketch& sketch, int step) {
    Slab(sketch, "art.wood");
    for (int board = 1; board < 8; ++board) {
        sketch.Stroke(S::Floor(), S::Lines({{0, board / 2.0}, {4, board / 2.0}}), "art.woodDark", 0.015);
    }
    Walls(sketch);
    Window(sketch, 1.9);
    if (step == 0) {
        // On this plane the second coordinate runs down, so the shadow's -1.4 against the card's
        // -1.5 puts it 0.1 lower.
        const QTransform card = S::Facing(2, 0.3, 2);
        sketch.Fill(card, S::Rectangle({-1.6, -1.4, 3.2, 3.2}, 0.35), "shadow");
        sketch.Fill(card, S::Rectangle({-1.6, -1.5, 3.2, 3.2}, 0.35), "palette.white");
        sketch.Fill(card, S::Rectangle({-1.45, -1.35, 2.9, 2.3}, 0.25), "accent.light");
        sketch.Stroke(card, S::Lines({{-1.25, 1.32}, {0.4, 1.32}}), "palette.stone", 0.16);
        // This centres the bath on the card: its middle (1.25, 0.6) lies 0.866 * 0.65 * 0.8 = 0.45
        // to the right of its corner, and the new origin lies 0.866 * (0.9 - 1.42) = -0.45 from
        // the picture's middle.
        sketch.Place({0.9, 1.42}, 0.8);
        Bath(sketch, {});
        sketch.Restore();
        return;
    }
    if (step == 2) Basin(sketch, 0.25);
    // Leaves 0.25 on every side of the bath's final place, which runs from (1.1, 2.1) to (3.6,
    // 3.3).
    const QPainterPath place = S::Rectangle({0.85, 1.85, 3, 1.7}, 0.85);
    sketch.Fill(S::Floor(), place, "accent.light", 0.85);
    sketch.Stroke(S::Floor(), place, "accent", 0.08, step == 1 ? Qt::DotLine : Qt::SolidLine);
    // While it is being placed, the bath hovers: a step to the back on both axes is a step up in the picture.
    Bath(sketch, QPointF(1.1, 2.1) - (step == 1 ? QPointF(0.6, 0.6) : QPointF()));
}

void Plan(Sketch& sketch, int step) {
    if (step == 2) {
        FurnishedRoom(sketch);
        Plant(sketch, {3.6, 2.9});
        sketch.Label(S::Facing(2, 0, 2.8), "1 : 1", "accent", 0.75);
        return;
    }
    // Called for both steps, so that the one `Restore` at the end always has its match. Equal
    // steps back on both axes move the drawing straight up, here by 0.6.
    sketch.Place(step == 0 ? QPointF(-0.6, -0.6) : QPointF(), 1);
    Print(sketch);
    if (step == 0) {
        sketch.Stroke(S::Floor(), S::Lines({{0.1, 1.9}, {0.1, 0.1}, {3.5, 0.1}, {3.5, 2.6}, {0.1, 2.6}}), "accent.dark",
                      0.1);
        sketch.Stroke(S::Floor(), S::Rectangle({1.6, 0.35, 1.65, 0.8}, 0.4), "art.steel", 0.05);
        sketch.Stroke(S::Floor(), S::Rectangle({0.3, 0.6, 0.5, 0.85}, 0.1), "art.steel", 0.05);
        Phone(sketch, {2.85, 2.85, 1, 1});
    } else {
        // At 0.68 the room's front edge, 4, comes to -0.05 + 2.72 = 2.67, short of the printed
        // code at 2.95.
        sketch.Place({-0.05, -0.05}, 0.68);
        FurnishedRoom(sketch);
        sketch.Restore();
    }
    sketch.Restore();
}

void Measuring(Sketch& sketch, int step) {
    EmptyRoom(sketch);
    if (step == 0) {
        FloorDots(sketch);
        OpenOutline(sketch, {{0, 3.9}, {0, 0}, {3.9, 0}}, {3.5, 3.5});
        sketch.Label(S::Facing(2, 0, 0), "320 cm", "palette.ink");
        return;
    }
    Door(sketch, 1.9);
    Window(sketch, 1.5);
    sketch.Fill(S::Floor(), S::Rectangle({0, 0, 4, 4}), "accent.light", 0.55);
    Outline(sketch, {{0, 0}, {3.95, 0}, {3.95, 3.95}, {0, 3.95}, {0, 0}});
    if (step == 1) {
        sketch.Label(S::Facing(1.8, 0, 3.95), "320 cm", "palette.ink");
        sketch.Label(S::Facing(3.95, 0, 1.8), "280 cm", "palette.ink");
    } else {
        sketch.Label(S::Facing(2, 0, 2), "482 913", "accent", 0.95);
    }
}

}  // namespace kavrel::Drawings
