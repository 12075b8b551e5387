#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

#include "engine/graphics/DepthImage.h"
#include "tracking/TrackingTypes.h"

namespace kavrel {

struct TrackingCapabilities {
    TrackableType RaycastTypes = TrackableType::Planes;
    bool MutableImageLibrary = true;
    bool ManualProbePlacement = true;
    bool EnvironmentDepth = true;
    /// Whether the configuration that the service would take when asked to mesh the surroundings can do so; none when
    /// the service has no configuration at all.
    std::optional<bool> Meshing = false;
};

struct ReferenceImage {
    QString Name;
    QImage Picture;
    float PhysicalWidth = 0;
};

/// What the app wants tracked. What is switched off costs nothing and is absent from the frames.
struct TrackingConfiguration {
    bool AutoFocus = false;
    bool Planes = false;
    bool LightEstimation = false;
    /// The service keeps a probe of its own near the user, besides those added by hand.
    bool EnvironmentProbes = false;
    EnvironmentDepthMode Depth = EnvironmentDepthMode::Disabled;
    /// Another library replaces the last, whose images are no longer tracked.
    std::shared_ptr<const std::vector<ReferenceImage>> Images;

    bool operator==(const TrackingConfiguration&) const = default;
};

struct PlaneState {
    TrackableId Id;
    /// Changes whenever the service reports the plane anew, which it keeps doing while the plane is in view.
    std::uint64_t Revision = 0;
    /// The plane that this one was merged into. A merged plane is still listed for a while, but not hit by rays.
    TrackableId SubsumedBy;
    /// At the centre of its bounds, with the normal as the up axis.
    Pose CenterPose;
    /// Along the pose's x and z.
    Vec2 Size{};
    /// A convex outline of (x, z) in the pose's frame, clockwise seen from the normal's side.
    std::vector<Vec2> Boundary;
    PlaneAlignment Alignment = PlaneAlignment::HorizontalUp;
    PlaneClassification Classification = PlaneClassification::None;
};

struct ImageState {
    TrackableId Id;
    QString ReferenceName;
    /// At the picture's centre: up out of its face, forward towards its top edge.
    Pose CenterPose;
    Vec2 Size{};
    /// `Limited` while it is remembered but out of view.
    TrackingState State = TrackingState::None;
};

struct AnchorState {
    TrackableId Id;
    Pose AnchorPose;
};

struct ProbeState {
    TrackableId Id;
    Pose ProbePose;
    /// Laid out like `ReflectionProbe::CustomTexture`; null until it is ready. Its `cacheKey` changes with its content.
    QImage Panorama;
    /// The box around the probe on whose sides the panorama lies; zero when that is not known.
    Vec3 BoxSize{};
};

/// All that the service knows at one moment. A trackable that is no longer listed has been removed.
struct TrackingFrame {
    Pose CameraPose;
    /// Of `Picture`, from bottom to top, in degrees.
    float FieldOfView = 60;
    /// Upright and cropped to the screen's shape. Null while there is none; its `cacheKey` changes with its content.
    QImage Picture;
    LightEstimate Light;
    std::shared_ptr<const DepthImage> Depth;
    std::vector<PlaneState> Planes;
    std::vector<ImageState> Images;
    std::vector<AnchorState> Anchors;
    std::vector<ProbeState> Probes;
};

/// The device's tracking service: all that a port has to supply for AR. Main thread only.
///
/// Everything is in real metres in the session's frame, whose origin is where the phone was at the last reset, with
/// y against gravity and z along the phone's heading then.
class ITrackingBackend {
public:
    virtual ~ITrackingBackend() = default;

    virtual TrackingCapabilities Capabilities() const = 0;

    /// Takes and releases the camera. The other operations are for the time between the two.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Forgets every trackable and moves the origin to the phone.
    virtual void Reset() = 0;
    virtual void Configure(const TrackingConfiguration& configuration) = 0;

    /// Once a frame. The result holds until the next call.
    virtual const TrackingFrame& Update(QSize screenSize) = 0;
    /// The latest frame as an 8-bit grey image at the sensor's own resolution, or null. It costs, so ask only to use
    /// it.
    virtual QImage AcquireCpuImage() = 0;

    /// Appends at most one hit for each plane, nearest first.
    virtual void Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const = 0;

    /// An anchor in free space or, with a valid `plane`, on that plane. None when it cannot be made.
    virtual std::optional<TrackableId> AddAnchor(const Pose& pose, TrackableId plane) = 0;
    virtual void RemoveAnchor(TrackableId anchor) = 0;
    virtual std::optional<TrackableId> AddProbe(const Pose& pose) = 0;
    virtual void RemoveProbe(TrackableId probe) = 0;
};

}  // namespace kavrel
