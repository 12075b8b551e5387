/*
 * Matches the scene to the room in each frame: objects whose corner, wall or opening is gone are
 * destroyed, missing ones are created, and the rest are adjusted. Three maps from record to scene
 * object remember what has been drawn. Corners have to be drawn before walls, because a wall's
 * line runs between the corner objects, which carry the height corrected to the floor.
 */
#include "modes/measure/view/RoomDrawing.h"

#include <algorithm>
#include <utility>

#include "modes/measure/room/LengthText.h"
#include "modes/measure/view/MeasureTemplates.h"

namespace kavrel::ARMeasure {
namespace {

constexpr Seconds CornerLingering{0.1};

/// Hands each entry of `drawn` whose key is not among `wanted` to `destroy`, and erases it.
void RemoveStale(auto& drawn, const auto& wanted, const auto& destroy) {
    // `erase` already returns the following entry, so the loop advances by itself only past
    // entries that are kept.
    for (auto entry = drawn.begin(); entry != drawn.end();) {
        if (std::ranges::find(wanted, entry->first) != wanted.end()) {
            ++entry;
        } else {
            destroy(entry->second);
            entry = drawn.erase(entry);
        }
    }
}

/// Upright, with its right axis along the wall.
Quat AlongWall(const MeasurementSegment& wall) {
    const Vec3 right = Normalized(wall.Span());
    const Vec3 forward = glm::cross(right, Axis::Up);
    // A second cross product gives an up axis that is perpendicular to both others, even if the
    // wall's ends differ in height. The wall must not be vertical, or `forward` would have no
    // length.
    return LookRotation(forward, glm::cross(forward, right));
}

}  // namespace

void RoomDrawing::Update(const ARRoom& room, const SegmentPtr& selectedWall, WallShape wallShape) {
    RemoveStaleObjects(room);
    for (std::size_t i = 0; i < room.RoomEdges.size(); ++i) DrawCorner(room.RoomEdges[i], i + 1);
    for (const SegmentPtr& wall : room.Walls) DrawWall(wall, wall == selectedWall, wallShape);
    for (const AperturePtr& aperture : room.Apertures) DrawAperture(aperture);
}

SegmentPtr RoomDrawing::WallOf(const Collider& collider) const {
    for (const auto& [wall, drawn] : _currentDrawnSegments) {
        if (drawn.Body == &collider) return wall;
    }
    return nullptr;
}

void RoomDrawing::RemoveStaleObjects(const ARRoom& room) {
    // The map entry goes at once, while the object itself stays for another 0.1 seconds.
    RemoveStale(_currentDrawnEdges, room.RoomEdges, [](SceneObject* corner) { corner->Destroy(CornerLingering); });
    RemoveStale(_currentDrawnSegments, room.Walls, [](const DrawnWall& wall) {
        wall.Line->Object().Destroy();
        wall.Label->Destroy();
    });
    RemoveStale(_currentDrawnApertures, room.Apertures,
                [](const ApertureContainer* container) { container->Object().Destroy(); });
}

void RoomDrawing::DrawCorner(const PointPtr& corner, std::size_t number) {
    // The lookup inserts a null pointer for a new corner, and the reference lets the assignment
    // below fill the map. `DrawWall` and `DrawAperture` work the same way.
    SceneObject*& object = _currentDrawnEdges[corner];
    if (!object) {
        object = &_with.Templates.Instantiate(MeasureTemplates::Corner);
        object->SetPosition(corner->PointPosition);
        object->GetComponentInChildren<TextLabel>()->Text = QString::number(number);
        // The anchor is added after the position is set, so that it does not take hold at the
        // origin.
        object->AddComponent<ARAnchor>(_with.Anchors);
    }
    // Until a floor plane is known, the corner keeps the height it was measured at. Afterwards the
    // object follows the floor, but the corner's record is not changed.
    if (_with.Floor.LowestPlane().IsValid()) {
        object->SetPosition(AtHeight(corner->PointPosition2D(), _with.Floor.LowestPlaneY()));
    }
}

void RoomDrawing::DrawWall(const SegmentPtr& wall, bool selected, WallShape shape) {
    DrawnWall& drawn = _currentDrawnSegments[wall];
    if (!drawn.Line) {
        const SceneObject& object = _with.Templates.Instantiate(MeasureTemplates::Wall);
        drawn.Line = object.GetComponent<LineRenderer>();
        drawn.Body = object.GetComponent<MeshCollider>();
        drawn.Label = &_with.Templates.Instantiate(MeasureTemplates::WallLabel);
        drawn.Label->SetPosition(wall->Point1->PointPosition + wall->Span() / 2.0F);
        // The label is written once, when the wall is first drawn. With a multiplier of 100, a
        // span of 2.5 becomes 250 centimetres.
        const auto toCentimetres = static_cast<float>(_with.ReticleSettings.ARNativeUnitsToCMMultiplier);
        drawn.Label->GetComponent<TextLabel>()->Text = CentimetresText(glm::length(wall->Span()) * toCentimetres);
    }
    // `at` throws if a corner has not been drawn, so both ends of a wall must be among the room's
    // edges.
    drawn.Line->Positions = {_currentDrawnEdges.at(wall->Point1)->Position(),
                             _currentDrawnEdges.at(wall->Point2)->Position()};
    const ARMeasureViewSettings& colors = _with.ViewSettings;
    drawn.Line->OwnMaterial().SetMainColor(selected ? colors.SelectedSegmentColor : colors.DefaultSegmentColor);
    // `exchange` stores the new shape and yields the old one, so the mesh is rebuilt only when the
    // shape changes and not in each frame. A new wall starts with `None` and an empty collider, so
    // a request for `None` needs no work.
    if (std::exchange(drawn.Shape, shape) != shape) drawn.Body->SharedMesh = WallColliderMesh(*wall, shape);
}

void RoomDrawing::DrawAperture(const AperturePtr& aperture) {
    ApertureContainer*& container = _currentDrawnApertures[aperture];
    if (!container) {
        SceneObject& created = _with.Templates.Instantiate(MeasureTemplates::Aperture);
        container = created.GetComponent<ApertureContainer>();
        container->Init(_with.EventBus, aperture);
        // An anchor takes hold where its object first becomes active, which must not be the origin.
        created.SetActive(false);
        created.AddComponent<ARAnchor>(_with.Anchors);
    }

    SceneObject& object = container->Object();
    // An opening may not have a centre yet; its object then keeps its scale and pose.
    if (auto& centre = aperture->Position) {
        if (_with.Floor.LowestPlane().IsValid()) {
            // This writes to the room's own record, unlike the correction of the corners. With the
            // floor at -1.2, a mounting height of 0.9 and a height of 1.2, the centre comes to
            // 0.3.
            centre->PointPosition.y = _with.Floor.LowestPlaneY() + aperture->MountingHeight + aperture->Height / 2;
        }
        object.SetLocalScale({aperture->Width, aperture->Height, 1});
        object.SetWorldPose({centre->PointPosition, AlongWall(*aperture->ParentSegment)});
    }
    // Activation comes last, so that the anchor first sees the object at its real pose.
    object.SetActive(aperture->HasShape());
}

}  // namespace kavrel::ARMeasure
