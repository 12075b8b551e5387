#pragma once

#include <vector>

#include "tracking/ITrackingBackend.h"

namespace kavrel::test {

/// A tracking service that reports what a test tells it to, in real metres. Changes show in the next frame.
class FakeTrackingBackend final : public ITrackingBackend {
public:
    // The script

    void PlaceCamera(Vec3 position, Vec3 lookAt) { World.CameraPose = {position, LookRotation(lookAt - position)}; }

    /// A rectangle around `pose`, whose up axis is its normal.
    TrackableId AddPlane(const Pose& pose, Vec2 size, PlaneAlignment alignment,
                         PlaneClassification classification = PlaneClassification::None);
    /// A plane that faces up: a floor or a table top.
    TrackableId AddFloor(Vec3 center = {0, -1.4F, 0}, Vec2 size = {10, 10});
    /// A vertical plane, classified as a wall. `size` is its width and its height.
    TrackableId AddWall(Vec3 center, Vec3 normal, Vec2 size = {4, 2.5F});
    /// Has the plane reported as updated, and gives it for changing.
    PlaneState& UpdatePlane(TrackableId plane);
    void ResizePlane(TrackableId plane, Vec2 size);
    void MergePlane(TrackableId plane, TrackableId into) { UpdatePlane(plane).SubsumedBy = into; }
    void RemovePlane(TrackableId plane);

    /// A print in view. It is reported while the library has a picture of that name.
    TrackableId AddImage(const QString& referenceName, const Pose& pose);
    ImageState& Image(TrackableId image);
    void RemoveImage(TrackableId image);

    /// All that there is to track; a frame has what the configuration asks for of it. Set the light and the depth here.
    TrackingFrame World;
    /// What `AcquireCpuImage` gives, in grey.
    QImage CameraImage;
    /// The picture of every probe. While it is null none is ready, and the service places none by itself.
    QImage Panorama;
    TrackingCapabilities Supported;
    bool RefusesAnchors = false;

    // What the app did

    TrackingConfiguration Configuration;
    bool Running = false;
    int ResetCount = 0;

    // ITrackingBackend. An operation on a service that is not running fails the test.

    TrackingCapabilities Capabilities() const override { return Supported; }
    void Start() override { Running = true; }
    void Stop() override { Running = false; }
    void Reset() override;
    void Configure(const TrackingConfiguration& configuration) override { Configuration = configuration; }
    const TrackingFrame& Update(QSize screenSize) override;
    QImage AcquireCpuImage() override { return CameraImage.convertToFormat(QImage::Format_Grayscale8); }
    void Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const override;
    std::optional<TrackableId> AddAnchor(const Pose& pose, TrackableId plane) override;
    void RemoveAnchor(TrackableId anchor) override;
    std::optional<TrackableId> AddProbe(const Pose& pose) override;
    void RemoveProbe(TrackableId probe) override;

private:
    TrackableId NextId() { return {.Low = ++_lastId}; }

    std::uint64_t _lastId = 0;
    TrackingFrame _frame;
};

}  // namespace kavrel::test
