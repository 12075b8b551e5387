#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/SceneMath.h"

namespace kavrel {

/// Diffuse light from all directions, as second-order spherical harmonics in linear RGB.
struct SphericalHarmonics {
    /// The factors of 1, y, z, x, xy, yz, 3z²−1, xz and x²−y², with the basis constants already in them.
    std::array<Vec3, 9> Coefficients{};

    /// The colour of a white matt surface that faces along the unit vector `n`.
    Vec3 Evaluate(Vec3 n) const {
        const auto& c = Coefficients;
        return c[0] + c[1] * n.y + c[2] * n.z + c[3] * n.x + c[4] * n.x * n.y + c[5] * n.y * n.z +
               c[6] * (3 * n.z * n.z - 1) + c[7] * n.x * n.z + c[8] * (n.x * n.x - n.y * n.y);
    }

    bool operator==(const SphericalHarmonics&) const = default;
};

enum class AmbientMode {
    Flat,    ///< `AmbientColor` from all sides
    Skybox,  ///< `AmbientProbe`
};

/// The light of a scene that comes from no lamp.
struct RenderSettings {
    AmbientMode Ambient = AmbientMode::Flat;
    Color AmbientColor{0.7F, 0.7F, 0.7F, 1};
    SphericalHarmonics AmbientProbe;
    /// Multiplies the ambient light in both modes.
    float AmbientIntensity = 1;
    /// How far from the camera shadows are drawn, in world units.
    float ShadowDistance = 10;

    bool operator==(const RenderSettings&) const = default;
};

}  // namespace kavrel
