#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/Color.h"
#include "engine/SceneMath.h"
#include "engine/graphics/RenderSettings.h"

namespace kavrel {

/// Names a plane, an image, an anchor or a probe. The default is the invalid id.
struct TrackableId {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    bool IsValid() const { return High != 0 || Low != 0; }
    auto operator<=>(const TrackableId&) const = default;
};

enum class PlaneAlignment { HorizontalUp, HorizontalDown, Vertical, NotAxisAligned };
enum class PlaneClassification { None, Wall, Floor, Ceiling, Table, Seat, Door, Window };
enum class TrackingState { None, Limited, Tracking };
enum class EnvironmentDepthMode { Disabled, Fastest, Medium, Best };

/// Kinds of ray-cast hit, as flags.
enum class TrackableType : unsigned {
    None = 0,
    PlaneWithinPolygon = 1,
    PlaneWithinBounds = 2,
    PlaneWithinInfinity = 4,
    PlaneEstimated = 8,
    Planes = 15,
};

constexpr TrackableType operator|(TrackableType a, TrackableType b) {
    return static_cast<TrackableType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr TrackableType operator&(TrackableType a, TrackableType b) {
    return static_cast<TrackableType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

struct ARRaycastHit {
    /// On the plane, with its normal as the up axis.
    Pose HitPose;
    float Distance = 0;
    /// Every kind that was asked for and applies: a hit inside the polygon is also inside the bounds, and so on.
    TrackableType HitType = TrackableType::None;
    TrackableId Trackable;

    bool Is(TrackableType kind) const { return (HitType & kind) != TrackableType::None; }
};

/// What one camera frame says about the light. A device gives some of these and not others.
struct LightEstimate {
    std::optional<float> AverageBrightness;
    std::optional<float> AverageColorTemperature;
    std::optional<Color> ColorCorrection;
    /// The way the light travels.
    std::optional<Vec3> MainLightDirection;
    std::optional<Color> MainLightColor;
    /// On the scale of `Light::Intensity`.
    std::optional<float> MainLightBrightness;
    std::optional<SphericalHarmonics> AmbientSphericalHarmonics;
};

}  // namespace kavrel
