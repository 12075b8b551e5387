/*
 * Builds the vanity, the cabinets and the round mirror, mostly from rounded boxes whose edges are
 * worked out from each other's numbers. Gaps, grooves and overlaps of a few millimetres are what
 * make drawers, doors and frames readable, so a changed size has to be carried over to the
 * neighbouring pieces. Round parts come from Lathe, which turns a profile about the vertical axis;
 * FacingForward then makes its height the distance from the wall.
 */
#include "demo/modelling/Surfaces.h"
#include "demo/objects/Finishes.h"
#include "demo/objects/Fixtures.h"

namespace kavrel::demo::Fixtures {

using namespace Finishes;

Model Vanity() {
    Model model;
    model.Add(Oak, RoundedBox({-0.5F, 0.3F, 0}, {0.5F, 0.73F, 0.46F}, 0.003F));
    // The groove is wide and shallow: a narrower strip than a pixel would be drawn in dashes.
    model.Add(Graphite, RoundedBox({-0.4995F, 0.509F, 0.46F}, {0.4995F, 0.521F, 0.48F}));
    // The drawer fronts span y = 0.3 to 0.509 and 0.521 to 0.73. The strip above fills the 12 mm
    // between them and lies half a millimetre behind their faces.
    for (const float y : {0.3F, 0.521F}) {
        model.Add(Oak, RoundedBox({-0.5F, y, 0.46F}, {0.5F, y + 0.209F, 0.4805F}));
        const float grip = y + 0.16F;
        model.Add(Brass,
                  Tube({{-0.14F, grip, 0.48F}, {-0.14F, grip, 0.505F}, {0.14F, grip, 0.505F}, {0.14F, grip, 0.48F}},
                       0.005F, 0.012F));
    }
    model.Add(Ceramic, RoundedBox({-0.505F, 0.73F, 0}, {0.505F, 0.75F, 0.49F}, 0.004F));

    constexpr Squareness Oval{2.5F, 2.5F};
    constexpr float Z = 0.295F;
    const Section rim{0.87F, 0.52F, 0.35F, Z, 0.005F};
    const Section inside{0.87F, 0.5F, 0.33F, Z, 0.005F};
    // The bowl's skin starts at its outer foot instead of the centre, since the worktop at y =
    // 0.75 covers the opening. Rim and inside differ by 2 cm in width and depth, which makes the
    // wall 1 cm thick.
    model.Add(Ceramic, Loft({{0.75F, 0.3F, 0.18F, Z},
                             {0.76F, 0.48F, 0.32F, Z, 0.07F},
                             rim,
                             inside,
                             {0.775F, 0.45F, 0.29F, Z, 0.08F},
                             {0.77F, 0, 0, Z}},
                            Oval));
    model.Add(Brass, Puck(0.028F, 0.007F).Moved({0, 0.77F, Z}));
    model.Outline({-0.505F, 0}, {0.505F, 0.49F});
    // Inserting at the end keeps what the symbol already holds.
    model.Symbol.insert(model.Symbol.end(), {Superellipse(rim, Oval), Superellipse({0, 0.056F, 0.056F, Z}, {}, 16)});
    return model;
}

Model TallCabinet() {
    Model model;
    const auto board = [&](Vec3 min, Vec3 max) { model.Add(Oak, RoundedBox(min, max, 0.002F)); };
    board({-0.225F, 0.16F, 0}, {-0.207F, 1.7F, 0.35F});
    board({0.207F, 0.16F, 0}, {0.225F, 1.7F, 0.35F});
    board({-0.207F, 0.16F, 0}, {0.207F, 1.7F, 0.012F});
    // The boards start at z = 0.012, in front of the back panel. The middle two bound the open
    // niche, from y = 0.818 to 1.1.
    for (const float y : {0.16F, 0.8F, 1.1F, 1.682F}) board({-0.207F, y, 0.012F}, {0.207F, y + 0.018F, 0.35F});

    // Both doors keep 3 mm from the boards around them: here 0.178 to 0.181 below, 0.797 to 0.8
    // above, and 0.204 to 0.207 at the sides.
    model.Add(Sage, RoundedBox({-0.204F, 0.181F, 0.33F}, {0.204F, 0.797F, 0.35F}, 0.003F));
    model.Add(Sage, RoundedBox({-0.204F, 1.121F, 0.33F}, {0.204F, 1.679F, 0.35F}, 0.003F));
    const Shape knob = Lathe({{0, 0.005F}, {0.012F, 0.005F, 0.004F}, {0.02F, 0.017F, 0.005F}, {0.026F, 0}}, 16);
    for (const float y : {0.72F, 1.2F}) model.Add(Brass, knob.FacingForward().Moved({0.15F, y, 0.35F}));

    // The leg widens upwards and has no top, because it ends against the bottom board at y = 0.16.
    const Shape leg = Lathe({{0, 0}, {0, 0.009F}, {0.16F, 0.017F}}, 16);
    for (const float x : {-0.185F, 0.185F}) {
        for (const float z : {0.04F, 0.31F}) model.Add(Brass, leg.Moved({x, 0, z}));
    }
    // The towels are 52 mm high but stacked every 50 mm, so they press 2 mm into each other.
    for (const float y : {0.818F, 0.868F, 0.918F}) {
        model.Add(Towel, RoundedBox({-0.15F, y, 0.06F}, {0.15F, y + 0.052F, 0.33F}, 0.024F));
    }
    model.Outline({-0.225F, 0}, {0.225F, 0.35F});
    // The corners are out of order on purpose: the first and the third edge are the diagonals,
    // which draw a cross over the cabinet.
    model.Symbol.push_back({{-0.225F, 0}, {0.225F, 0.35F}, {-0.225F, 0.35F}, {0.225F, 0}});
    return model;
}

Model RoundMirror() {
    const auto disc = [](const std::vector<Turn>& profile) {
        return Lathe(profile, 72).FacingForward().Moved({0, 1.58F, 0});
    };
    Model model;
    // Frame, light ring and glass join at radius 0.386 and 0.358, each at 0.028 from the wall, 12
    // mm behind the frame's front. Sharing one segment count through `disc` makes their edges meet
    // without gaps.
    model.Add(Brass, disc({{0, 0}, {0, 0.4F}, {0.04F, 0.4F, 0.004F}, {0.04F, 0.386F, 0.004F}, {0.028F, 0.386F}}));
    model.Add(Light, disc({{0.028F, 0.386F}, {0.028F, 0.358F}}));
    model.Add(Mirror, disc({{0.028F, 0.358F}, {0.028F, 0}}));
    return model;
}

Model MirrorCabinet() {
    Model model;
    model.Add(Oak, RoundedBox({-0.35F, 1.2F, 0}, {0.35F, 1.9F, 0.13F}, 0.003F));
    model.Add(CabinetMirror, RoundedBox({-0.33F, 1.22F, 0.13F}, {-0.005F, 1.88F, 0.1305F}));
    model.Add(CabinetMirror, RoundedBox({0.005F, 1.22F, 0.13F}, {0.33F, 1.88F, 0.1305F}));
    model.Add(Chrome, Tube({{0, 1.9F, 0.08F}, {0, 1.95F, 0.08F}, {0, 1.95F, 0.19F}}, 0.008F, 0.03F));
    model.Add(Light, Tube({{-0.22F, 1.95F, 0.2F}, {0.22F, 1.95F, 0.2F}}, 0.014F));
    // Both caps extend 2 cm to the right of x, so the left one starts at -0.24 to end where the
    // lamp begins, and the right one starts where it ends.
    for (const float x : {-0.24F, 0.22F}) {
        model.Add(Chrome, Tube({{x, 1.95F, 0.2F}, {x + 0.02F, 1.95F, 0.2F}}, 0.016F));
    }
    return model;
}

}  // namespace kavrel::demo::Fixtures
