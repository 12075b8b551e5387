#pragma once

#include <array>
#include <vector>

#include <QByteArray>

#include "simulator/room/Rectangle.h"

namespace kavrel::simulator {

/// North is the wall at the greatest z, east the one at the greatest x.
enum class Wall { North, East, South, West };
inline constexpr std::array Walls{Wall::North, Wall::East, Wall::South, Wall::West};

/// A rectangle on a wall, as room coordinates give it: `From` and `To` are x on the north and south walls, else z.
struct WallArea {
    Wall Side = Wall::North;
    float From = 0;
    float To = 0;
    float Bottom = 0;
    float Top = 0;
};

enum class PipeKind { Cold, Hot, Drain };

struct PipeStub {
    Wall Side = Wall::North;
    /// Like `WallArea::From`.
    float Along = 0;
    float Height = 0;
    PipeKind Kind = PipeKind::Cold;
};

/// What a room file says. Metres; the room reaches from the origin to `Size`.
struct RoomLayout {
    /// Throws `FormatError`, which names the member at fault.
    static RoomLayout Parse(const QByteArray& json);

    Rectangle Floor() const;
    Rectangle Ceiling() const;
    Rectangle TableTop() const;
    /// Upright and facing into the room.
    Rectangle WholeWall(Wall wall) const;
    Rectangle OnWall(const WallArea& area) const;

    Vec3 Size{};
    Vec3 StartPosition{};
    float StartYaw = 0;
    WallArea Door;
    WallArea Window;
    Vec3 TableCenter{};
    Vec2 TableSize{};
    /// Where the walls are lined with green plasterboard; the rest is plaster.
    std::vector<WallArea> Plasterboard;
    std::vector<PipeStub> Pipes;
    /// Where prints are hung, in order.
    std::vector<WallArea> PrintSpots;
};

}  // namespace kavrel::simulator
