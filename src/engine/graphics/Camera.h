#pragma once

#include <memory>

#include <QImage>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/SceneMath.h"
#include "engine/graphics/DepthImage.h"

namespace kavrel {

/// Looks along its object's forward axis and fills the screen. The object's scale plays no part in the projection.
class Camera : public Component {
public:
    using Component::Component;

    /// From the bottom of the screen to its top, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.05F;
    float FarClip = 50;
    LayerMask CullingMask = LayerMask::All().Without(Layer::Hidden);

    /// The device camera's picture, stretched over the screen behind everything.
    QImage Background;
    /// While it is set, the real world hides what lies behind it.
    std::shared_ptr<const DepthImage> EnvironmentDepth;
    /// World units to a real metre.
    float WorldScale = 1;

    /// Lets screen-space effects read the scene's depth.
    bool DepthTexture = false;
    /// Darkens creases and contacts. Needs `DepthTexture`.
    bool AmbientOcclusion = false;

    /// The ray from the camera's position through a screen pixel.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The screen pixel, and as z the distance along the forward axis, which is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Whether any of the world-space box may be on the screen.
    bool IsInView(const Bounds& bounds) const;

private:
    /// How far the screen's right and top edges are from its centre, one unit ahead of the camera.
    Vec2 HalfExtent() const;
    Vec2 ScreenSize() const;
};

}  // namespace kavrel
