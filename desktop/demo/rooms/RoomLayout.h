#pragma once

#include <optional>
#include <span>
#include <vector>

#include "demo/objects/Products.h"
#include "demo/rooms/ProjectCatalogue.h"

namespace kavrel::demo {

enum class Side { North, East, South, West };

/// A planned room, in the frame of its plan: metres from the inner south-west corner, x to the east (the plan's right)
/// and z to the north (its top). `At` is always the x or z of a thing's middle along its wall.
struct RoomLayout {
    static constexpr float WallThickness = 0.12F;
    /// The paper is A4, landscape. These two are in centimetres.
    static constexpr Vec2 PaperSize{29.7F, 21};
    static constexpr Vec2 RoomCentreOnPaper{-3.4F, 0};

    struct Opening {
        Side Wall;
        float At;
        float Width;
        float Bottom;
        float Top;
    };

    struct Placement {
        ProductId What;
        Side Wall;
        float At;
        float FromWall = 0;
    };

    /// The roof rises from the top of a low north wall and meets the ceiling `Run` further south.
    struct Roof {
        float KneeHeight;
        float Run;
    };

    Project Info;
    Vec3 Size;
    std::optional<Roof> Bevel;
    const Finish* Floor;
    const Finish* Walls;
    const Finish* NorthWall;
    Opening Door;
    Opening Window;
    std::vector<Placement> Furniture;
    /// Where they lie on the floor, as (x, z).
    Vec2 Rug;
    Vec2 Plant;
    bool Compressed = false;

    /// The pose on the floor, against the wall's face and looking into the room.
    Pose Against(Side wall, float at) const;
    Pose PoseOf(const Placement& placement) const;
    float Length(Side wall) const;
    /// The height of the ceiling or the roof.
    float HeightAt(float z) const;
};

std::span<const RoomLayout> RoomLayouts();

}  // namespace kavrel::demo
