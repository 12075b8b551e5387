/*
 * Builds the fittings of a room from simple surfaces with fixed measures in metres. A piece of a
 * Model pairs a surface with a finish, and the Symbol beside them holds the outlines for the floor
 * plan, as x and z. The door and the window take their size from the layout's opening, while the
 * lamp, the rug and the plant have one size; the lamp has no symbol.
 */
#include "demo/rooms/Joinery.h"

#include <cmath>

#include "demo/modelling/Surfaces.h"
#include "demo/objects/Finishes.h"

namespace kavrel::demo::Joinery {
namespace {

using namespace Finishes;

constexpr float Thickness = RoomLayout::WallThickness;

const Finish Daylight{.Name = "Daylight", .Colour = 0xd6ecfa, .Glows = true};
const Finish Cotton{.Name = "Cotton", .Colour = 0xeee4d2, .Glossiness = 0.05F};
const Finish Leaf{.Name = "Leaf", .Colour = 0x4c8450, .Glossiness = 0.45F};

/// The two sides and the head of a frame that lines an opening from `back` to `front`.
Shape Frame(const RoomLayout::Opening& opening, float width, float back, float front) {
    // A little wider than the opening, so that no face of it lies in one of the wall's.
    const float half = opening.Width / 2 + 0.01F;
    const float top = opening.Top + 0.01F;
    Shape frame = RoundedBox({-half, top - width, back}, {half, top, front});
    // The sides stop where the head begins, so the three boxes meet without overlapping.
    frame.Append(RoundedBox({-half, opening.Bottom, back}, {-half + width, top - width, front}));
    frame.Append(RoundedBox({half - width, opening.Bottom, back}, {half, top - width, front}));
    return frame;
}

}  // namespace

Model Door(const RoomLayout::Opening& opening) {
    // The leaf fills the frame exactly: the frame's outer edge lies 0.01 outside the opening and
    // is 0.06 wide, which leaves 0.05 less on either side. An opening of 0.9 gives a half of 0.4.
    // The same sum sets the leaf's top, so a change to the frame's width must be made in both.
    const float half = opening.Width / 2 - 0.05F;
    Model model;
    // The frame stands out from both faces of the wall, by 12 mm behind and 15 mm in front.
    model.Add(Paint, Frame(opening, 0.06F, -Thickness - 0.012F, 0.015F));
    model.Add(Oak, RoundedBox({-half, 0, -0.045F}, {half, opening.Top - 0.05F, -0.005F}));
    // On the leaf's front face, 7 cm from the edge that swings; the hinges are at -half.
    const Vec3 rose{half - 0.07F, 1.05F, -0.005F};
    model.Add(Graphite, Puck(0.026F, 0.008F, 16).FacingForward().Moved(rose));
    model.Add(Graphite, Tube({rose, rose + Vec3(0, 0, 0.055F), rose + Vec3(-0.13F, 0, 0.055F)}, 0.009F, 0.02F));

    // On the plan it stands open, with the arc that it sweeps.
    std::vector<Vec2> sweep{{-half, 0}};
    for (int degrees = 0; degrees <= 90; degrees += 5) {
        const float angle = glm::radians(static_cast<float>(degrees));
        // The arc runs from the shut leaf's free edge at (half, 0) to the open one at (-half, 2 *
        // half). Together with the hinge, the first point, it closes into a quarter circle.
        sweep.emplace_back(-half + 2 * half * std::cos(angle), 2 * half * std::sin(angle));
    }
    model.Outline({-opening.Width / 2, -Thickness}, {opening.Width / 2, 0});
    model.Symbol.push_back(sweep);
    // Comes after the sweep, because outlines are painted filled and in order, and the leaf should
    // lie on top.
    model.Outline({-half, 0}, {-half + 0.04F, 2 * half});
    return model;
}

Model Window(const RoomLayout::Opening& opening) {
    const float half = opening.Width / 2;
    const float sill = opening.Bottom;
    Model model;
    model.Add(Graphite, Frame(opening, 0.055F, -0.1F, -0.05F));
    // Frame leaves the bottom open, so the window adds its own rail. Rail and centre bar are each
    // 2 mm shallower on both sides than the part before, which keeps their faces from coinciding
    // and flickering.
    model.Add(Graphite, RoundedBox({-half, sill, -0.098F}, {half, sill + 0.06F, -0.052F}));
    model.Add(Graphite, RoundedBox({-0.025F, sill, -0.096F}, {0.025F, opening.Top, -0.054F}));
    model.Add(Daylight, RoundedBox({-half, sill, -0.08F}, {half, opening.Top, -0.07F}));
    model.Add(Oak, RoundedBox({-half - 0.03F, sill - 0.015F, -0.05F}, {half + 0.03F, sill + 0.015F, 0.035F}, 0.004F));
    model.Outline({-half, -Thickness}, {half, 0});
    // Two sashes that meet at the centre bar.
    model.Outline({-half, -0.08F}, {0, -0.04F});
    model.Outline({0, -0.08F}, {half, -0.04F});
    return model;
}

Model CeilingLamp() {
    Model model;
    // Points of the profile give height, then radius. The shade ends 2 cm below the ceiling, where
    // the brass plate takes over at the same radius.
    model.Add(Light, Lathe({{-0.075F, 0}, {-0.07F, 0.19F, 0.05F}, {-0.02F, 0.19F}}, 32));
    model.Add(Brass, Lathe({{-0.02F, 0.19F}, {-0.02F, 0.2F}, {0, 0.2F}}, 32));
    return model;
}

Model Rug() {
    constexpr Squareness Outline{7, 7};
    const Section edge{0.018F, 0.9F, 0.55F, 0, 0.012F};
    Model model;
    model.Add(Cotton, Loft({{0, 0.9F, 0.55F}, edge, {0.018F, 0, 0}}, Outline, 32));
    // The symbol reuses the section at the rug's full width, so plan and model keep the same
    // outline.
    model.Symbol.push_back(Superellipse(edge, Outline));
    return model;
}

Model Plant() {
    Model model;
    // The profile climbs the outside, crosses the rim at 0.32 and goes 4 cm down inside, where the
    // next piece closes the pot with soil.
    model.Add(Towel,
              Lathe({{0, 0.1F}, {0.12F, 0.16F, 0.1F}, {0.32F, 0.15F, 0.005F}, {0.32F, 0.135F}, {0.28F, 0.135F}}));
    model.Add(Graphite, Lathe({{0.28F, 0.135F}, {0.28F, 0}}));
    model.Symbol.push_back(Superellipse({0, 0.31F, 0.31F}, {}));

    // Leaves spiral outwards, each a little shorter and leaning further than the last.
    for (int i = 0; i < 15; ++i) {
        const auto age = static_cast<float>(i);
        const float length = 0.78F - 0.024F * age;
        const Shape blade = Loft({{0, 0.012F, 0.012F},
                                  {length * 0.3F, 0.015F, 0.01F},
                                  {length * 0.62F, 0.19F, 0.012F, 0, 0.3F},
                                  {length, 0, 0, 0.09F}},
                                 {}, 6);
        // Turning by the golden angle keeps successive leaves from lining up. The tilt grows from
        // 3 for the first leaf to 26.8 for the last, while the length falls from 0.78 to 0.444.
        const Quat heading = YawRotation(137.5F * age);
        model.Add(Leaf, blade.Placed({{0, 0.27F, 0}, heading * AngleAxis(3 + 1.7F * age, Axis::Right)}));
        // The first seven leaves stand too upright to matter from above; the outer eight are drawn
        // on the plan, turned like their blades.
        if (i < 7) continue;
        Model symbol;
        symbol.Symbol.push_back(Superellipse({0, 0.08F, 0.26F, 0.14F}, {1.4F, 1.4F}, 16));
        model.Add(symbol, {{}, heading});
    }
    return model;
}

}  // namespace kavrel::demo::Joinery
