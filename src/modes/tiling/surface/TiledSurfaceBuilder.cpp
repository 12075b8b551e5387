/*
 * Builds a small object tree for a surface: a root, optional markers at its points, a child with
 * the mesh, and an outline as long as no tile is chosen. The surface's two-dimensional points are
 * laid on the floor plane, their y becoming the world's z.
 */
#include "modes/tiling/surface/TiledSurfaceBuilder.h"

#include "core/ar/KavrelARPlaneMeshGenerator.h"
#include "engine/physics/MeshCollider.h"
#include "modes/tiling/TilingResources.h"
#include "modes/tiling/surface/EdgePointDataContainer.h"

namespace kavrel::ARTile {
namespace {

constexpr float OutlineWidth = 0.01F;
/// How far before a corner the outline has an extra position, which keeps the bend from narrowing the whole side.
constexpr float CornerLeadIn = 0.01F;

Vec3 OnFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

TiledSurfaceBuilder::TiledSurfaceBuilder(Scene& scene)
    : _scene(scene), _outlineMaterial(scene.GetResources().LoadMaterial(TilingResources::EmptySurfaceOutline)) {}

std::optional<TiledSurfaceBuilder::BuildResult> TiledSurfaceBuilder::GenerateSurface(
    const EditableTiledSurface& surface, Layer layer, const QString& tag, bool drawEdgePoints) const {
    // Also protects CreateOutline, which reads the first point without checking.
    if (surface.Edges.empty()) return std::nullopt;

    SceneObject& root = _scene.CreateObject("Surf parent");
    if (drawEdgePoints) {
        for (const Vec2 point : surface.Edges) {
            SceneObject& marker = _scene.GetResources().Instantiate(TilingResources::EdgePoint);
            marker.SetPosition(OnFloor(point));
            marker.GetComponent<EdgePointDataContainer>()->Data = point;
            marker.SetParent(&root, Keep::WorldPlacement);
        }
    }

    SceneObject& plane = root.CreateChild("Plain Mesh");
    plane.ObjectLayer = layer;
    plane.Tag = tag;
    if (!surface.TilingData.TileInfo) CreateOutline(surface).SetParent(&root, Keep::WorldPlacement);

    // The mesh stays empty while the points enclose no area.
    const auto mesh = std::make_shared<Mesh>();
    // The collider and the renderer below share this one mesh.
    KavrelARPlaneMeshGenerator::GenerateMesh(*mesh, surface.Pose, surface.Edges, surface.StartingPoint,
                                             surface.TileRotation);
    plane.AddComponent<MeshCollider>(mesh);
    return BuildResult{plane.AddComponent<MeshRenderer>(mesh), root};
}

// Adds the first point once more at the end to close the loop, so there must be at least one
// point.
SceneObject& TiledSurfaceBuilder::CreateOutline(const EditableTiledSurface& surface) const {
    SceneObject& outline = _scene.CreateObject("Outline");
    auto& line = outline.AddComponent<LineRenderer>(_outlineMaterial, OutlineWidth);
    line.CornerVertices = 6;
    // Local positions let the line follow the root when the caller moves it.
    line.UseWorldSpace = false;
    for (const Vec2 point : surface.Edges) AddPointToLineRenderer(line, OnFloor(point));
    AddPointToLineRenderer(line, OnFloor(surface.Edges.front()));
    return outline;
}

// The first point adds one position and each later one adds four: the lead-in and the corner three
// times. A closed outline of four points therefore has 1 + 4 * 4 = 17 positions.
void TiledSurfaceBuilder::AddPointToLineRenderer(LineRenderer& line, Vec3 position) {
    auto& positions = line.Positions;
    if (positions.empty()) {
        positions.push_back(position);
        return;
    }
    const Vec3 previous = positions.back();
    const float length = glm::distance(previous, position);
    // From (0, 0, 0) to (1, 0, 0) the lead-in lies at (0.99, 0, 0). A side no longer than the
    // lead-in repeats its start instead, which also avoids dividing by zero when two points
    // coincide.
    positions.push_back(length > CornerLeadIn ? position + (previous - position) / length * CornerLeadIn : previous);
    positions.insert(positions.end(), 3, position);
}

}  // namespace kavrel::ARTile
