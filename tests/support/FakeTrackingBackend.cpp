/*
 * Keeps a scripted world and hands out filtered copies of it. The script methods edit World,
 * Update copies it into the current frame and drops what the configuration does not ask for, and
 * Raycast looks only at that frame. A change to a plane is therefore hit only after the next
 * Update. Operations on a stopped service record a test failure but still run on.
 */
#include "support/FakeTrackingBackend.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

namespace kavrel::test {
namespace {

// NextId fills only the Low half of an id, so this one stays apart from those it gives out.
constexpr TrackableId AutomaticProbe{.High = 1};

template <class State>
State& Find(std::vector<State>& states, TrackableId id) {
    const auto found = std::ranges::find(states, id, &State::Id);
    if (found == states.end()) throw std::logic_error("The fake tracking service has no such trackable.");
    return *found;
}

template <class State>
void Erase(std::vector<State>& states, TrackableId id) {
    std::erase_if(states, [&](const State& state) { return state.Id == id; });
}

// Checks that the point lies to the right of each edge or on it, which holds only for convex
// outlines. With corners (-1,-1), (-1,1), (1,1), (1,-1) and the point (2,0), the third edge is
// (0,-2) and the offset (1,-1), which gives 0 * -1 - -2 * 1 = 2, so the point is outside. An
// outline without corners contains every point.
bool IsInside(const std::vector<Vec2>& clockwise, Vec2 point) {
    for (std::size_t i = 0; i < clockwise.size(); ++i) {
        const Vec2 edge = clockwise[(i + 1) % clockwise.size()] - clockwise[i];
        const Vec2 toPoint = point - clockwise[i];
        if (edge.x * toPoint.y - edge.y * toPoint.x > 0) return false;
    }
    return true;
}

}  // namespace

TrackableId FakeTrackingBackend::AddPlane(const Pose& pose, Vec2 size, PlaneAlignment alignment,
                                          PlaneClassification classification) {
    PlaneState& plane = World.Planes.emplace_back();
    plane.Id = NextId();
    plane.CenterPose = pose;
    plane.Alignment = alignment;
    plane.Classification = classification;
    // Finds the plane again by its id, which must be set by now. It also raises the revision, as
    // for a later change.
    ResizePlane(plane.Id, size);
    return plane.Id;
}

TrackableId FakeTrackingBackend::AddFloor(Vec3 center, Vec2 size) {
    return AddPlane({center}, size, PlaneAlignment::HorizontalUp);
}

TrackableId FakeTrackingBackend::AddWall(Vec3 center, Vec3 normal, Vec2 size) {
    // The normal becomes the pose's up axis, as for every plane here, and the z axis runs along
    // the vertical. That is why the second part of the size is the wall's height.
    return AddPlane({center, LookRotation(Axis::Up, normal)}, size, PlaneAlignment::Vertical,
                    PlaneClassification::Wall);
}

PlaneState& FakeTrackingBackend::UpdatePlane(TrackableId plane) {
    PlaneState& state = Find(World.Planes, plane);
    ++state.Revision;
    return state;
}

void FakeTrackingBackend::ResizePlane(TrackableId plane, Vec2 size) {
    PlaneState& state = UpdatePlane(plane);
    const Vec2 half = size / 2.0F;
    state.Size = size;
    // In the plane's own x and z, in the order that IsInside needs. A size of 4 by 2 gives
    // (-2,-1), (-2,1), (2,1), (2,-1).
    state.Boundary = {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

void FakeTrackingBackend::RemovePlane(TrackableId plane) {
    Erase(World.Planes, plane);
}

TrackableId FakeTrackingBackend::AddImage(const QString& referenceName, const Pose& pose) {
    World.Images.push_back({NextId(), referenceName, pose, {0.3F, 0.2F}, TrackingState::Tracking});
    return World.Images.back().Id;
}

ImageState& FakeTrackingBackend::Image(TrackableId image) {
    return Find(World.Images, image);
}

void FakeTrackingBackend::RemoveImage(TrackableId image) {
    Erase(World.Images, image);
}

void FakeTrackingBackend::Reset() {
    EXPECT_TRUE(Running);
    ++ResetCount;
    World.Planes.clear();
    World.Images.clear();
    World.Anchors.clear();
    World.Probes.clear();
}

const TrackingFrame& FakeTrackingBackend::Update(QSize /*screenSize*/) {
    EXPECT_TRUE(Running);
    _frame = World;
    if (!Configuration.Planes) _frame.Planes.clear();
    if (!Configuration.LightEstimation) _frame.Light = {};
    if (Configuration.Depth == EnvironmentDepthMode::Disabled) _frame.Depth.reset();
    // An image is reported only while the configured library has its name; without a library none
    // is.
    std::erase_if(_frame.Images, [&](const ImageState& image) {
        return !Configuration.Images ||
               std::ranges::count(*Configuration.Images, image.ReferenceName, &ReferenceImage::Name) == 0;
    });
    // Added to the frame and not to World, so it does not pile up from one update to the next.
    if (Configuration.EnvironmentProbes && !Panorama.isNull()) _frame.Probes.push_back({AutomaticProbe, {}, {}});
    for (ProbeState& probe : _frame.Probes) probe.Panorama = Panorama;
    return _frame;
}

void FakeTrackingBackend::Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const {
    EXPECT_TRUE(Running);
    // The caller's list may hold hits already. They stay in front and unsorted, and only the new
    // ones are ordered by distance.
    const auto earlier = std::ssize(hits);
    for (const PlaneState& plane : _frame.Planes) {
        const auto distance = ray.IntersectPlane(plane.CenterPose.Position, plane.CenterPose.Up());
        if (!distance || plane.SubsumedBy.IsValid()) continue;

        const Vec3 point = ray.GetPoint(*distance);
        // In the plane's own space the hit point has no height, so x and z are enough for the
        // tests below.
        const Vec3 local = plane.CenterPose.Inverse() * point;
        TrackableType kinds = TrackableType::PlaneWithinInfinity | TrackableType::PlaneEstimated;
        if (std::abs(local.x) <= plane.Size.x / 2 && std::abs(local.z) <= plane.Size.y / 2) {
            kinds = kinds | TrackableType::PlaneWithinBounds;
        }
        if (IsInside(plane.Boundary, {local.x, local.z})) kinds = kinds | TrackableType::PlaneWithinPolygon;
        // Only the kinds that were asked for are left. A point beyond the outline gives no hit
        // when only PlaneWithinPolygon is wanted, but does give one for PlaneWithinInfinity.
        kinds = kinds & types;
        if (kinds != TrackableType::None)
            hits.push_back({{point, plane.CenterPose.Rotation}, *distance, kinds, plane.Id});
    }
    std::ranges::stable_sort(hits.begin() + earlier, hits.end(), {}, &ARRaycastHit::Distance);
}

std::optional<TrackableId> FakeTrackingBackend::AddAnchor(const Pose& pose, TrackableId /*plane*/) {
    EXPECT_TRUE(Running);
    if (RefusesAnchors) return std::nullopt;
    World.Anchors.push_back({NextId(), pose});
    return World.Anchors.back().Id;
}

void FakeTrackingBackend::RemoveAnchor(TrackableId anchor) {
    EXPECT_TRUE(Running);
    Erase(World.Anchors, anchor);
}

std::optional<TrackableId> FakeTrackingBackend::AddProbe(const Pose& pose) {
    EXPECT_TRUE(Running);
    if (!Supported.ManualProbePlacement) return std::nullopt;
    World.Probes.push_back({NextId(), pose, {}});
    return World.Probes.back().Id;
}

void FakeTrackingBackend::RemoveProbe(TrackableId probe) {
    EXPECT_TRUE(Running);
    Erase(World.Probes, probe);
}

}  // namespace kavrel::test
