#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "platform/WeakRef.h"

namespace kavrel {
class Engine;
class ReflectionProbe;
}  // namespace kavrel

/// The inside of `SceneView`.
namespace kavrel::render {

/// A mesh at a place.
struct Shape {
    std::shared_ptr<const Mesh> Geometry;
    std::uint64_t Revision = 0;
    Mat4 ToWorld{1};

    Bounds WorldBounds() const { return Geometry->GetBounds().Transformed(ToWorld); }

    bool operator==(const Shape&) const = default;
};

struct Drawable {
    Shape Form;
    std::shared_ptr<const Material> Look;
    std::uint64_t LookRevision = 0;
    ShadowCasting Shadows = ShadowCasting::On;
    bool ReceiveShadows = true;
    std::optional<Color> OutlineColor;
    /// The `Renderer::Id` of what it shows; 0 for none.
    std::uint64_t Owner = 0;

    bool IsSeen() const { return Shadows != ShadowCasting::ShadowsOnly; }

    bool operator==(const Drawable&) const = default;
};

struct Lamp {
    LightType Type = LightType::Directional;
    /// A point light's position, or the way a directional one shines.
    Vec3 Vector{};
    /// Linear, with the intensity and the colour temperature in it.
    Vec3 Radiance{};
    float Range = 0;
    LightShadows Shadows = LightShadows::None;
    ShadowResolution Resolution = ShadowResolution::Medium;

    /// The part of a point light that arrives that far away.
    float Falloff(float distance) const;

    bool operator==(const Lamp&) const = default;
};

struct Viewpoint {
    Pose Eye;
    QSize Screen;
    float FieldOfView = 0;
    float NearClip = 0;
    float FarClip = 0;
    float WorldScale = 1;

    /// How far the screen's right and top edges are from its centre, one unit ahead.
    Vec2 HalfExtent() const;
    /// From the world to the screen, for a `DepthBuffer`.
    Mat4 Projection() const;

    bool operator==(const Viewpoint&) const = default;
};

struct ProbeView {
    WeakRef<const ReflectionProbe> Probe;
    /// Null for a probe that captures the scene.
    std::shared_ptr<const Texture> Panorama;
    Pose Placement;
    /// Zero without box projection.
    Vec3 BoxSize{};
    bool Hdr = true;
    int Resolution = 0;

    bool operator==(const ProbeView&) const = default;
};

/// All that the picture of one frame depends on, but for the camera's background: two equal snapshots look the same.
struct Snapshot {
    static constexpr std::size_t MaxLamps = 4;

    /// Also lets the renderers that depend on the viewer build their meshes.
    static Snapshot Take(const Camera& camera);
    /// Whether the pictures of that engine's cameras have their edges smoothed. The view that draws them has that of
    /// its own (`Stage::GetReady`), camera or none, since its effects are part of what it warms up.
    static bool SmoothsEdges(const Engine& engine);

    Viewpoint View;
    std::vector<Drawable> Drawables;
    std::vector<Lamp> Lamps;
    /// Flat ambient light too, with the intensity in it.
    SphericalHarmonics Ambient;
    std::optional<ProbeView> Reflections;
    std::shared_ptr<const DepthImage> EnvironmentDepth;
    float ShadowDistance = 0;
    float OutlineFill = 0;
    bool AmbientOcclusion = false;
    /// The most reads of a texture for one pixel of a slanted surface.
    int Anisotropy = 1;

    bool operator==(const Snapshot&) const = default;
};

}  // namespace kavrel::render
