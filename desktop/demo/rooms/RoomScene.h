#pragma once

#include <vector>

#include <QString>

#include "demo/rooms/RoomLayout.h"

namespace kavrel::demo {

/// A named thing in a room. Its content is in the layout's frame: nodes carry no transforms.
struct RoomNode {
    QString Name;
    Model Content;
    std::vector<RoomNode> Children;
};

/// A room built from its layout.
struct RoomScene {
    /// A wall or a roof bevel. Its first child is its flat inner face; the others are what goes when it is hidden.
    struct Enclosure {
        RoomNode Node;
        /// Into the room.
        Vec3 Normal;
    };

    explicit RoomScene(const RoomLayout& layout);

    /// Every top-level node.
    std::vector<RoomNode> Nodes() const;
    /// Everything but the ceiling, the roof and the walls that would stand before a camera looking along `view`.
    Model CutAway(Vec3 view) const;

    std::vector<Enclosure> Walls;
    std::vector<Enclosure> Bevels;
    RoomNode Ceiling;
    RoomNode CeilingLamp;
    /// The floor and what stands in the room.
    std::vector<RoomNode> Contents;
};

}  // namespace kavrel::demo
