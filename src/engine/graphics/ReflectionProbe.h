#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/SceneMath.h"
#include "engine/graphics/Texture.h"

namespace kavrel {

/// What glossy surfaces mirror. Of the active probes that have a picture, the most important one is used; among
/// equals, the one that became active last.
class ReflectionProbe : public Component {
public:
    enum class Source {
        Custom,    ///< `CustomTexture`
        Realtime,  ///< the scene as seen from the probe, captured once when it first becomes active
    };

    using Component::Component;

    Source Mode = Source::Custom;
    /// A panorama twice as wide as high, in world axes: +Z in the middle, +X to the right of it, +Y at the top.
    std::shared_ptr<Texture> CustomTexture;
    /// The box around the object's position, in world units.
    Vec3 Size{10};
    /// Treats what is mirrored as lying on the box instead of infinitely far away.
    bool BoxProjection = false;
    bool Hdr = true;
    int Resolution = 128;
    int Importance = 1;
};

}  // namespace kavrel
