#pragma once

#include <vector>

#include "engine/SceneObject.h"
#include "platform/Json.h"

namespace kavrel::ARPlan {

/// Says which scene objects are a room's ceiling, walls and roof bevels. A name in the room description that matches
/// no object leaves its reference empty, or is left out of its list. Lengths are metres.
struct RoomGeometryBinding {
    using Objects = std::vector<WeakRef<SceneObject>>;

    struct Ceiling {
        float Height = 0;
        WeakRef<SceneObject> Object;
        Objects ConnectedObjects;
    };

    struct CollisionObject {
        WeakRef<SceneObject> Object;
        Vec3 Normal{};
        /// A wall's front face, or a bevel's top face.
        WeakRef<SceneObject> CollisionPlaneObject;
    };
    struct Wall : CollisionObject {
        Objects ConnectedObjects;
    };
    struct RoofBevel : CollisionObject {};

    /// Looks the description's names up at and below `root`. Throws for a key that is missing or of the wrong type.
    static RoomGeometryBinding PopulateRoom(const Json& description, SceneObject& root);

    /// The point of the floor under the room's centre.
    Vec3 FloorCenter() const { return RoomBounds.Center() * Vec3(1, 0, 1); }

    Ceiling RoomCeiling;
    /// In the frame of `root`.
    Bounds RoomBounds;
    std::vector<Wall> Walls;
    std::vector<RoofBevel> RoofBevels;
};

}  // namespace kavrel::ARPlan
