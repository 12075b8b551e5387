/*
 * Rebuilds a triangle fan when the plane's outline changes, and switches the renderer when the
 * plane's merge link or the component's own state changes.
 */
#include "tracking/ARPlaneMeshVisualizer.h"

#include <cstdint>

#include "platform/Errors.h"

namespace kavrel {
namespace {

ARPlane& PlaneOf(const SceneObject& object) {
    auto* plane = object.GetComponent<ARPlane>();
    if (!plane) throw InvalidOperationError(object.Name + " is not a detected plane.");
    return *plane;
}

}  // namespace

// `_plane` is initialised first, so an object without an `ARPlane` makes this throw before a
// renderer is added.
ARPlaneMeshVisualizer::ARPlaneMeshVisualizer(SceneObject& object, std::shared_ptr<Material> material)
    : ARPlaneVisualizer(object),
      _plane(PlaneOf(object)),
      _renderer(object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(), std::move(material))),
      _boundaryChanged(_plane.BoundaryChanged.Connect([this] { RebuildMesh(); })),
      _subsumptionChanged(_plane.SubsumptionChanged.Connect([this] { RefreshVisibility(); })) {
    _renderer.Shadows = ShadowCasting::Off;
}

void ARPlaneMeshVisualizer::RefreshVisibility() {
    _renderer.SetEnabled(IsEnabled() && !_plane.SubsumedBy());
}

void ARPlaneMeshVisualizer::RebuildMesh() {
    const auto count = static_cast<std::uint32_t>(_plane.Boundary().size());
    MeshData data;
    // With fewer than three points the data stays empty and replaces the old outline.
    if (count >= 3) {
        const float scale = _plane.WorldScale();
        // The plane's centre along the object's own axes, in real metres. Without rotation, a
        // centre at x = 2 and a point at 0.5 give 2.5, as do a centre at 2.2 and a point at 0.3.
        const Vec3 offset = glm::inverse(Object().Rotation()) * _plane.Center() / scale;
        const auto addVertex = [&](Vec2 point) {
            data.Vertices.push_back(Vec3(point.x, 0, point.y) * scale);
            data.Normals.push_back(Axis::Up);
            data.Uvs.push_back(point + Vec2(offset.x, offset.z));
        };
        Vec2 sum{};
        for (std::uint32_t i = 0; i < count; ++i) {
            addVertex(_plane.Boundary()[i]);
            sum += _plane.Boundary()[i];
            // Index `count` is the centre, added after the loop. The modulo closes the fan: with
            // four points the last triangle is 4, 3, 0.
            data.Indices.insert(data.Indices.end(), {count, i, (i + 1) % count});
        }
        // The mean, because the centre of the bounds may lie on the outline of a triangular plane.
        addVertex(sum / static_cast<float>(count));
    }
    GetMesh().Set(std::move(data));
}

}  // namespace kavrel
