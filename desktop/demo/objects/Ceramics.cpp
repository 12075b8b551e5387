/*
 * Builds the washbasin, toilets, bidet and bath in metres, from lofts, tubes and pucks that are
 * each paired with a finish. The braces of a Section read Y, Width, Depth, CentreZ, Round; where
 * CentreZ is half of Depth, the back of that section touches the wall at z = 0. Besides its
 * pieces, a model collects in Symbol the outlines seen from above. AddSeat, AddDrain and HungPan
 * hold what several fixtures share, and they rely on the caller's rim or bowl having matching
 * numbers. The order of the Add calls matters beyond this code, because SanitaryRecords numbers
 * the parts by it.
 */
#include "demo/modelling/Surfaces.h"
#include "demo/objects/Finishes.h"
#include "demo/objects/Fixtures.h"

namespace kavrel::demo::Fixtures {
namespace {

using namespace Finishes;

constexpr Squareness PanShape{2.4F, 6};

void AddDrain(Model& model, Vec3 at) {
    // The outline below takes only z from `at` and stays centred on x = 0, so `at.x` has to be 0
    // for the two to agree.
    model.Add(Chrome, Puck(0.03F, 0.007F).Moved(at));
    model.Symbol.push_back(Superellipse({0, 0.06F, 0.06F, at.z}, {}, 16));
}

/// A seat with its lid closed, on a rim at `y`.
void AddSeat(Model& model, float y, float back, float front) {
    // For example, a back of 0.21 and a front of 0.66 give a depth of 0.45 centred on z = 0.435.
    const float depth = front - back;
    const float z = (front + back) / 2;
    // A flush band stands for the shadow under the lid: a true gap is finer than a pixel and would be drawn in dashes.
    const auto edge = [&](float height, float round = 0) { return Section{y + height, 0.366F, depth, z, round}; };
    // Seat, band and lid each start at the height and width where the one below ends, so together
    // they form one skin without inner caps. Only the lid runs in to the centre, at y + 0.05, and
    // closes the top.
    model.Add(Ceramic, Loft({{y, 0.33F, depth - 0.03F, z}, edge(0), edge(0.012F)}, PanShape));
    model.Add(Gap, Loft({edge(0.012F), edge(0.021F)}, PanShape));
    model.Add(Ceramic, Loft({edge(0.021F), edge(0.046F, 0.016F), {y + 0.05F, 0, 0, z}}, PanShape));
    // The hinge bar lies 6 mm behind the seat with a radius of 13 mm, so it sinks 7 mm into the
    // seat's back edge.
    model.Add(Chrome, Tube({{-0.1F, y + 0.018F, back - 0.006F}, {0.1F, y + 0.018F, back - 0.006F}}, 0.013F));
    model.Symbol.push_back(Superellipse({0, 0.366F, depth, z}, PanShape));
    model.Symbol.push_back(Superellipse({0, 0.23F, depth - 0.15F, z + 0.01F}, {2.2F, 2.6F}));
}

/// The outside of a wall-hung pan, up to the edge of its rim.
std::vector<Section> HungPan() {
    // The list begins at the bottom centre but stops at the rim, so the caller must append
    // sections that close it: a flat top for the toilet, a bowl for the bidet.
    return {{0.09F, 0, 0, 0.15F},
            {0.09F, 0.24F, 0.3F, 0.15F, 0.06F},
            {0.27F, 0.355F, 0.53F, 0.265F, 0.14F},
            {0.4F, 0.36F, 0.54F, 0.27F, 0.01F}};
}

}  // namespace

Model WallBasin() {
    constexpr Squareness Outline{4, 8};
    const Section rim{0.85F, 0.6F, 0.46F, 0.23F, 0.008F};
    // The bowl reaches from z = 0.112 to 0.432 in a rim that reaches from 0 to 0.46. That leaves
    // 11.2 cm at the back for the tap and 2.8 cm in front.
    const Section bowl{0.85F, 0.54F, 0.32F, 0.272F, 0.012F};
    Model model;
    model.Add(Ceramic, Loft({{0.705F, 0, 0, 0.2F},
                             {0.705F, 0.52F, 0.41F, 0.205F, 0.05F},
                             {0.8F, 0.6F, 0.46F, 0.23F, 0.05F},
                             rim,
                             bowl,
                             {0.752F, 0.47F, 0.26F, 0.27F, 0.07F},
                             {0.742F, 0, 0, 0.25F}},
                            Outline));
    // This assignment replaces the whole symbol, so it has to come before AddDrain, which appends
    // to it.
    model.Symbol = {Superellipse(rim, Outline), Superellipse(bowl, Outline)};
    // The height and z repeat the loft's last section, so that the drain lies on the bottom of the
    // bowl.
    AddDrain(model, {0, 0.742F, 0.25F});

    // The trap: a pipe down from the bowl into a cup, then a pipe back to a rosette on the wall.
    // The cup spans y = 0.52 to 0.63 and so hides the end of the first pipe at 0.6.
    model.Add(Chrome, Tube({{0, 0.71F, 0.25F}, {0, 0.6F, 0.25F}}, 0.016F));
    model.Add(Chrome, Puck(0.03F, 0.11F).Moved({0, 0.52F, 0.25F}));
    model.Add(Chrome, Tube({{0, 0.59F, 0.25F}, {0, 0.59F, 0}}, 0.016F));
    model.Add(Chrome, Puck(0.036F, 0.012F).FacingForward().Moved({0, 0.59F, 0}));
    return model;
}

Model FloorToilet() {
    Model model;
    model.Add(Ceramic, Loft({{0, 0, 0, 0.26F},
                             {0, 0.28F, 0.52F, 0.26F},
                             {0.14F, 0.27F, 0.51F, 0.255F, 0.12F},
                             {0.31F, 0.36F, 0.655F, 0.3275F, 0.1F},
                             {0.4F, 0.36F, 0.66F, 0.33F, 0.008F},
                             {0.4F, 0, 0, 0.33F}},
                            PanShape));
    // The front matches the rim's, 0.33 + 0.66 / 2 = 0.66. The back leaves room for the cistern,
    // whose lid ends at z = 0.18, while the hinge bar begins at 0.191.
    AddSeat(model, 0.4F, 0.21F, 0.66F);

    constexpr Squareness Cistern{6, 10};
    const Section lid{0.8F, 0.38F, 0.18F, 0.09F, 0.012F};
    // The cistern's body is open at both ends: its foot starts 1 cm below the rim of the pan, and
    // its top is covered by the underside of the lid.
    model.Add(
        Ceramic,
        Loft({{0.39F, 0.3F, 0.15F, 0.08F}, {0.43F, 0.35F, 0.165F, 0.085F, 0.03F}, {0.77F, 0.368F, 0.172F, 0.088F}},
             Cistern));
    model.Add(Ceramic, Loft({{0.77F, 0, 0, 0.09F}, {0.77F, 0.38F, 0.18F, 0.09F}, lid, {0.8F, 0, 0, 0.09F}}, Cistern));
    model.Add(Chrome, Puck(0.028F, 0.005F).Moved({0, 0.8F, 0.09F}));
    model.Symbol.push_back(Superellipse(lid, Cistern));
    return model;
}

Model WallToilet() {
    std::vector<Section> pan = HungPan();
    Model model;
    // Taken while the rim is still the last section; the next line appends the centre point that
    // closes the top.
    model.Symbol.push_back(Superellipse(pan.back(), PanShape));
    pan.push_back({0.4F, 0, 0, 0.27F});
    model.Add(Ceramic, Loft(pan, PanShape));
    AddSeat(model, 0.4F, 0.08F, 0.54F);

    model.Add(Ceramic, RoundedBox({-0.12F, 0.8F, 0}, {0.12F, 0.95F, 0.012F}, 0.005F));
    // The buttons start at the wall and are 18 mm long, so they stand 6 mm proud of the 12 mm
    // plate.
    model.Add(Chrome, Puck(0.046F, 0.018F).FacingForward().Moved({0.04F, 0.875F, 0}));
    model.Add(Chrome, Puck(0.028F, 0.018F).FacingForward().Moved({-0.055F, 0.875F, 0}));
    return model;
}

Model Bidet() {
    const Section bowl{0.4F, 0.29F, 0.37F, 0.32F, 0.014F};
    std::vector<Section> pan = HungPan();
    Model model;
    model.Symbol = {Superellipse(pan.back(), PanShape), Superellipse(bowl, PanShape)};
    // Continues from the outer rim over the bowl's edge and down to its bottom centre, where the
    // drain goes.
    pan.insert(pan.end(), {bowl, {0.29F, 0.23F, 0.28F, 0.3F, 0.07F}, {0.28F, 0, 0, 0.27F}});
    model.Add(Ceramic, Loft(pan, PanShape));
    AddDrain(model, {0, 0.28F, 0.27F});
    return model;
}

Model Bath() {
    constexpr Squareness Oval{2.8F, 2.8F};
    constexpr float Z = 0.4F;
    const Section rim{0.58F, 1.7F, 0.8F, Z, 0.012F};
    const Section inside{0.58F, 1.63F, 0.73F, Z, 0.016F};
    Model model;
    model.Add(Ceramic, Loft({{0, 0, 0, Z},
                             {0, 1.26F, 0.56F, Z, 0.03F},
                             {0.18F, 1.5F, 0.71F, Z, 0.2F},
                             rim,
                             inside,
                             {0.13F, 1.3F, 0.58F, Z, 0.2F},
                             {0.12F, 0, 0, Z}},
                            Oval, 64));
    // The third outline marks the flat floor of the bath; the drain's circle is appended after it.
    model.Symbol = {Superellipse(rim, Oval), Superellipse(inside, Oval), Superellipse({0, 1.2F, 0.48F, Z}, Oval)};
    AddDrain(model, {0, 0.12F, Z});
    // The inner wall slopes from z = 0.035 at the rim to 0.11 near the floor. At this height it is
    // at about 0.05, so the plate lies half in the wall and half in front of it.
    model.Add(Chrome, RoundedBox({-0.06F, 0.47F, 0.04F}, {0.06F, 0.49F, 0.06F}, 0.006F));
    return model;
}

}  // namespace kavrel::demo::Fixtures
