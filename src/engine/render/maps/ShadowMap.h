#pragma once

#include <optional>
#include <vector>

#include "engine/render/Snapshot.h"

namespace kavrel::render {

/// All that one lamp's shadows depend on.
struct ShadowScene {
    /// For the first lamp of that type that casts shadows; none without such a lamp or without anything to cast them.
    static std::optional<ShadowScene> Of(const Snapshot& snapshot, LightType type);

    /// Without its radiance, which changes all the time and plays no part.
    Lamp Source;
    std::vector<Shape> Casters;
    float WorldScale = 1;

    bool operator==(const ShadowScene&) const = default;
};

/// A variance shadow map: blurred here once, it gives a soft shadow for a single read in the shader.
struct ShadowMap {
    explicit ShadowMap(const ShadowScene& scene);

    /// A point light has its six `CubeFace`s in two rows of three.
    QSize Size;
    /// The mean depth, from 0 to 1, and the mean of its square, as x and y. Bottom row first.
    std::vector<Vec4> Moments;
    /// Of a directional light: from the world to u, v and depth.
    Mat4 Projection{1};
    /// In world units; of a point light, one unit away from it.
    float TexelSize = 0;
};

}  // namespace kavrel::render
