#pragma once

#include <memory>
#include <vector>

#include "simulator/room/MipTexture.h"
#include "simulator/room/RoomLayout.h"

namespace kavrel::simulator {

/// A convex piece of something in the room, seen from its front only.
struct Face {
    /// Clockwise.
    std::vector<Vec3> Corners;
    /// Where the texture lies, in the face's plane.
    Rectangle Mapping;
    /// With the light already in it.
    std::shared_ptr<const MipTexture> Texture;
    /// Part of what encloses the room, so that it hides nothing inside.
    bool IsShell = false;
};

/// Builds, paints and lights the room. The shell comes first, its farthest parts before those that can hide them.
std::vector<Face> BuildInterior(const RoomLayout& layout);

}  // namespace kavrel::simulator
