/*
 * Builds the four-cornered mesh, two triangles each, that rays hit in place of a wall's thin line.
 * It uses the positions in the wall's record, and the wall must have a length on plan, since its
 * direction is normalized.
 */
#include "modes/measure/view/WallColliders.h"

namespace kavrel::ARMeasure {
namespace {

constexpr float StripHalfWidth = 0.1F;
constexpr float BeyondEnds = 0.5F;
const Vec3 Below{0, -1, 0};
const Vec3 Above{0, 10, 0};

}  // namespace

std::shared_ptr<Mesh> WallColliderMesh(const MeasurementSegment& wall, WallShape shape) {
    if (shape == WallShape::None) return nullptr;
    const Vec3 start = wall.Point1->PointPosition;
    const Vec3 end = wall.Point2->PointPosition;
    if (shape == WallShape::Strip) {
        const Vec2 direction = Normalized(OnPlan(wall.Span()));
        // The direction turned by a quarter on plan: a wall along x gets sides at z = -0.1 and
        // 0.1, a band 0.2 wide.
        const Vec3 side = Vec3(direction.y, 0, -direction.x) * StripHalfWidth;
        return std::make_shared<Mesh>(
            MeshData{.Vertices = {start + side, end + side, end - side, start - side}, .Indices = {0, 3, 1, 1, 3, 2}});
    }
    // A level wall 3 long becomes a plane 4 long and 11 high.
    const Vec3 beyond = Normalized(wall.Span()) * BeyondEnds;
    return std::make_shared<Mesh>(MeshData{
        .Vertices = {start - beyond + Below, start - beyond + Above, end + beyond + Above, end + beyond + Below},
        .Indices = {0, 1, 3, 1, 2, 3}});
}

}  // namespace kavrel::ARMeasure
