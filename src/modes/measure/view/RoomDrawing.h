#pragma once

#include <map>

#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "engine/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "modes/measure/MeasureSettings.h"
#include "modes/measure/view/ApertureContainer.h"
#include "modes/measure/view/WallColliders.h"
#include "tracking/ARAnchorManager.h"

namespace kavrel::ARMeasure {

/// Keeps one scene object for each corner, wall and opening of a room, and keeps them on the floor as the device
/// corrects its height. Only the drawing destroys these objects, until the scene closes.
class RoomDrawing {
public:
    struct Dependencies {
        const Resources& Templates;
        IEventHub& EventBus;
        ARAnchorManager& Anchors;
        const ARWorldLowestHighestPlaneDetection& Floor;
        const ARMeasureViewSettings& ViewSettings;
        const ARMeasureReticleSettings& ReticleSettings;
    };

    explicit RoomDrawing(const Dependencies& with) : _with(with) {}

    /// For every frame. `selectedWall` may be null.
    void Update(const ARRoom& room, const SegmentPtr& selectedWall, WallShape wallShape);

    /// Null for a collider that is no wall's.
    SegmentPtr WallOf(const Collider& collider) const;
    // These two are for what has been drawn.
    Collider& ColliderOf(const SegmentPtr& wall) const { return *_currentDrawnSegments.at(wall).Body; }
    ApertureContainer& ContainerOf(const AperturePtr& aperture) const { return *_currentDrawnApertures.at(aperture); }

private:
    struct DrawnWall {
        LineRenderer* Line = nullptr;
        MeshCollider* Body = nullptr;
        SceneObject* Label = nullptr;
        WallShape Shape = WallShape::None;
    };

    void RemoveStaleObjects(const ARRoom& room);
    void DrawCorner(const PointPtr& corner, std::size_t number);
    void DrawWall(const SegmentPtr& wall, bool selected, WallShape shape);
    void DrawAperture(const AperturePtr& aperture);

    Dependencies _with;
    std::map<PointPtr, SceneObject*> _currentDrawnEdges;
    std::map<SegmentPtr, DrawnWall> _currentDrawnSegments;
    std::map<AperturePtr, ApertureContainer*> _currentDrawnApertures;
};

}  // namespace kavrel::ARMeasure
