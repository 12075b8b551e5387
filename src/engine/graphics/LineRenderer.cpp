/*
 * Turns a list of points into a strip of triangles that faces the camera. `PrepareFor` has
 * `BuildRibbon` make the strip anew only when the points or something in `Layout` changed. The
 * geometry is worked out in world space, so that widths ignore the object's scale, and then taken
 * back to the object's own space for the mesh.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/graphics/Camera.h"

namespace kavrel {

LineRenderer::LineRenderer(SceneObject& object, std::shared_ptr<Material> material, float width)
    : Renderer(object), StartWidth(width), EndWidth(width) {
    _mesh = std::make_shared<Mesh>();
    SetMaterial(std::move(material));
    Shadows = ShadowCasting::Off;
}

void LineRenderer::PrepareFor(const Camera& camera) {
    const Layout layout{
        Object().LocalToWorld(), camera.Object().Position(), {StartWidth, EndWidth}, UseWorldSpace, CornerVertices};
    // `_builtLayout` starts empty and so equals no layout, which makes the first call build.
    if (layout == _builtLayout && Positions == _builtPositions) return;
    _builtLayout = layout;
    _builtPositions = Positions;
    _mesh->Set(BuildRibbon(layout.Eye));
}

MeshData LineRenderer::BuildRibbon(Vec3 eye) const {
    const Mat4& toWorld = Object().LocalToWorld();
    // A matrix that flattens space has no inverse to bring the ribbon back with, so the mesh
    // becomes empty.
    if (glm::determinant(toWorld) == 0) return {};

    std::vector<Vec3> points;
    std::vector<float> distances;
    for (const Vec3 position : Positions) {
        const Vec3 point = UseWorldSpace ? position : TransformPoint(toWorld, position);
        const float step = points.empty() ? 0 : glm::distance(points.back(), point);
        // A repeated point would give a segment without direction, and normalising that yields
        // NaN. Dropping it also keeps `distances.back()` above zero wherever `addRung` divides by
        // it.
        if (!points.empty() && step < 1e-5F) continue;
        distances.push_back(points.empty() ? 0 : distances.back() + step);
        points.push_back(point);
    }

    MeshData ribbon;
    const Mat4 toLocal = glm::inverse(toWorld);
    const auto addRung = [&](std::size_t index, Vec3 side) {
        // With distances 0, 1 and 4, the middle point is at 0.25; widths from 0.01 to 0.03 give
        // 0.015 there.
        const float along = distances[index] / distances.back();
        const Vec3 offset = side * glm::mix(StartWidth, EndWidth, along) / 2.0F;
        const auto first = static_cast<std::uint32_t>(ribbon.Vertices.size());
        ribbon.Vertices.push_back(TransformPoint(toLocal, points[index] - offset));
        ribbon.Vertices.push_back(TransformPoint(toLocal, points[index] + offset));
        ribbon.Uvs.insert(ribbon.Uvs.end(), {Vec2(along, 0), Vec2(along, 1)});
        if (first == 0) return;
        ribbon.Indices.insert(ribbon.Indices.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
    };

    Vec3 previousSide{};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 side = Normalized(glm::cross(glm::normalize(points[i + 1] - points[i]), eye - points[i]));
        // Three corner vertices blend the two sides at 0.25, 0.5 and 0.75. With none, the last
        // rung of one segment is joined straight to the first of the next.
        for (int corner = 1; i > 0 && corner <= CornerVertices; ++corner) {
            const float turned = static_cast<float>(corner) / static_cast<float>(CornerVertices + 1);
            addRung(i, Normalized(glm::mix(previousSide, side, turned)));
        }
        addRung(i, side);
        addRung(i + 1, side);
        previousSide = side;
    }
    return ribbon;
}

Component* LineRenderer::CloneTo(SceneObject& target) const {
    auto& twin = target.AddComponent<LineRenderer>(SharedMaterial(), StartWidth);
    twin.Positions = Positions;
    twin.UseWorldSpace = UseWorldSpace;
    // The constructor gave both ends the start width, so this has to follow it.
    twin.EndWidth = EndWidth;
    twin.CornerVertices = CornerVertices;
    return &twin;
}

}  // namespace kavrel
