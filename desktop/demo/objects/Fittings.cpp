/*
 * Builds the taps, the shower and the towel radiator from simple solids that overlap or touch,
 * without cutting one from another. Joints work by letting one piece end inside its neighbour, so
 * moving a piece usually means moving those that meet it. The taps stand on the origin, so that
 * Product::Assemble can shift them to a tap hole; the shower and the radiator are placed against
 * the wall at z = 0. Outline takes two corners as (x, z), seen from above.
 */
#include "demo/modelling/Surfaces.h"
#include "demo/objects/Finishes.h"
#include "demo/objects/Fixtures.h"

namespace kavrel::demo::Fixtures {

using namespace Finishes;

Model LeverTap() {
    Model model;
    model.Add(Chrome, Puck(0.027F, 0.006F, 32));
    model.Add(Chrome, Puck(0.022F, 0.118F, 32));
    // The body ends at y = 0.118 and this cap starts at 0.12, which leaves a 2 mm groove under the
    // lever.
    model.Add(Chrome, Puck(0.022F, 0.03F, 32).Moved({0, 0.12F, 0}));
    model.Add(Chrome, RoundedBox({-0.016F, -0.01F, 0}, {0.016F, 0.01F, 0.135F}, 0.008F)
                          .Placed({{0, 0.082F, 0}, AngleAxis(-6, Axis::Right)}));
    // The nozzle's top, at y = 0.09, ends inside the tilted spout, whose underside is at about
    // 0.084 here.
    model.Add(Chrome, Puck(0.01F, 0.012F, 16).Moved({0, 0.078F, 0.118F}));
    model.Add(Chrome, RoundedBox({-0.009F, -0.0035F, 0}, {0.009F, 0.0035F, 0.1F}, 0.003F)
                          .Placed({{0, 0.141F, 0}, AngleAxis(-10, Axis::Right)}));
    model.Outline({-0.018F, -0.024F}, {0.018F, 0.135F});
    return model;
}

Model SwanNeckTap() {
    Model model;
    model.Add(Brass, Puck(0.028F, 0.006F, 32));
    model.Add(Brass, Puck(0.021F, 0.1F, 32));
    // The rounding of 0.085 is half of the 0.17 between the two upright legs, so both bends meet
    // in the middle and the neck becomes one arch.
    model.Add(Brass, Tube({{0, 0.09F, 0}, {0, 0.32F, 0}, {0, 0.32F, 0.17F}, {0, 0.21F, 0.17F}}, 0.012F, 0.085F));
    model.Add(Brass, Puck(0.014F, 0.02F).Moved({0, 0.205F, 0.17F}));
    // Turned on its side, this handle reaches from the body to x = -0.05; the thin lever below
    // starts inside it at -0.04.
    model.Add(Brass, Puck(0.016F, 0.05F).Placed({{0, 0.062F, 0}, AngleAxis(90, Axis::Forward)}));
    model.Add(Brass, Tube({{-0.04F, 0.062F, 0}, {-0.046F, 0.15F, 0.012F}}, 0.004F));
    model.Outline({-0.014F, -0.024F}, {0.014F, 0.18F});
    return model;
}

Model Shower() {
    Model model;
    model.Add(Slate, RoundedBox({-0.6F, 0, 0}, {0.6F, 0.035F, 0.9F}, 0.007F));
    // The drain cover starts inside the tray and shows 3 mm above its top at y = 0.035.
    model.Add(Chrome, RoundedBox({-0.35F, 0.03F, 0.08F}, {0.35F, 0.038F, 0.14F}, 0.003F));

    model.Add(Graphite, RoundedBox({-0.6F, 0.035F, 0.85F}, {-0.578F, 2, 0.88F}, 0.002F));
    model.Add(Graphite, RoundedBox({0.14F, 0.035F, 0.855F}, {0.155F, 2, 0.875F}, 0.002F));
    // The rails fill the heights 0.035 to 0.05 and 1.985 to 2, exactly below and above the glass,
    // and run 2 mm into the post on either side.
    for (const float y : {0.035F, 1.985F}) {
        model.Add(Graphite, RoundedBox({-0.58F, y, 0.856F}, {0.142F, y + 0.015F, 0.874F}));
    }
    model.Add(Graphite, Tube({{0.1F, 1.992F, 0}, {0.1F, 1.992F, 0.86F}}, 0.008F));

    constexpr float X = -0.15F;
    model.Add(Chrome,
              Tube({{X, 1.05F, 0.06F}, {X, 2.15F, 0.06F}, {X, 2.15F, 0.42F}, {X, 2.08F, 0.42F}}, 0.012F, 0.07F));
    model.Add(Chrome, Puck(0.14F, 0.014F, 32).Moved({X, 2.07F, 0.42F}));
    model.Add(Chrome, Tube({{X - 0.15F, 1.05F, 0.06F}, {X + 0.15F, 1.05F, 0.06F}}, 0.024F));
    // The mounts are 6 cm long, which takes them from the wall to the axis of the pipes at z =
    // 0.06.
    for (const Vec3 mount : {Vec3(X - 0.075F, 1.05F, 0), Vec3(X + 0.075F, 1.05F, 0), Vec3(X, 1.9F, 0)}) {
        model.Add(Chrome, Puck(0.02F, 0.06F, 16).FacingForward().Moved(mount));
    }
    // The hose ends here and the hand shower starts here, so both move together with this point.
    const Vec3 grip{X + 0.09F, 1.42F, 0.09F};
    model.Add(Chrome, Tube({{X, 1.04F, 0.06F}, {X, 0.62F, 0.07F}, {X + 0.16F, 0.62F, 0.09F}, grip}, 0.007F, 0.14F));
    model.Add(Chrome, Tube({grip, grip + Vec3(0, 0.22F, 0.03F)}, 0.014F));
    model.Add(Chrome, Tube({{X, 1.46F, 0.06F}, grip + Vec3(0, 0.04F, 0)}, 0.011F));
    model.Add(Glass, RoundedBox({-0.58F, 0.05F, 0.861F}, {0.142F, 1.985F, 0.869F}));

    model.Outline({-0.6F, 0}, {0.6F, 0.9F});
    model.Outline({-0.35F, 0.08F}, {0.35F, 0.14F});
    model.Outline({-0.6F, 0.85F}, {0.155F, 0.88F});
    model.Symbol.push_back(Superellipse({0, 0.28F, 0.28F, 0.42F}, {}));
    // Superellipse always centres its points on x = 0, so the outline of the shower head is
    // shifted afterwards to where the head hangs.
    for (Vec2& point : model.Symbol.back()) point.x += X;
    return model;
}

Model TowelRadiator() {
    Model model;
    for (const float x : {-0.235F, 0.235F}) {
        model.Add(Graphite, Tube({{x, 0.4F, 0.07F}, {x, 1.6F, 0.07F}}, 0.015F));
        for (const float y : {0.52F, 1.48F}) {
            model.Add(Graphite, Puck(0.013F, 0.07F, 12).FacingForward().Moved({x, y, 0}));
        }
    }
    // The wide gaps around y = 1.24 leave that bar free for the towel.
    for (const float y : {0.46F, 0.52F, 0.58F, 0.64F, 0.7F, 0.88F, 0.94F, 1.0F, 1.06F, 1.24F, 1.42F, 1.48F, 1.54F}) {
        model.Add(Graphite, Tube({{-0.235F, y, 0.08F}, {0.235F, y, 0.08F}}, 0.011F));
    }
    // The towel is two boxes: the front fall, which begins 3 mm inside the bars' front at z =
    // 0.091, and the fold, which encloses the bar at y = 1.24 from z = 0.054 to 0.106.
    model.Add(Towel, RoundedBox({-0.17F, 0.8F, 0.088F}, {0.12F, 1.255F, 0.108F}, 0.009F));
    model.Add(Towel, RoundedBox({-0.17F, 1.09F, 0.054F}, {0.12F, 1.265F, 0.106F}, 0.02F));
    model.Outline({-0.25F, 0.03F}, {0.25F, 0.1F});
    return model;
}

}  // namespace kavrel::demo::Fixtures
