#pragma once

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "modes/plan/building/RoomGeometryBinding.h"

namespace kavrel::ARPlan {

/// Opens a model room towards the viewer. It hides the ceiling for good, and in every frame leaves only the shadows of
/// the walls and bevels that stand between the centre of the floor and the camera.
///
/// What it makes lies under `geometryParent`, and so goes with the room.
class RoomWallHideBehavior : public Component {
public:
    RoomWallHideBehavior(SceneObject& object, Camera& mainCamera, const RoomGeometryBinding& room,
                         SceneObject& geometryParent);

private:
    struct Element {
        WeakRef<SceneObject> Slab;
        std::vector<WeakRef<MeshRenderer>> Renderers;
    };

    void Update() override;
    void AddElement(const RoomGeometryBinding::CollisionObject& element, Vec3 scaling, SceneObject& slabParent);
    /// The element's slab, without a collider when its face has no usable mesh. The element has both its objects.
    static SceneObject& CreateCollisionObject(const RoomGeometryBinding::CollisionObject& element, Vec3 scaling,
                                              SceneObject& slabParent);

    WeakRef<Camera> _mainCamera;
    WeakRef<SceneObject> _roomCenter;
    std::vector<Element> _elements;
};

}  // namespace kavrel::ARPlan
