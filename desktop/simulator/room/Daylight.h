#pragma once

#include <span>

#include "simulator/room/RoomLayout.h"

namespace kavrel::simulator {

/// The light in the room: a hazy sun and the sky through the window, and what the walls throw back.
class Daylight {
public:
    explicit Daylight(const RoomLayout& layout);

    /// The way the sunlight travels.
    Vec3 SunDirection() const { return _sun; }

    /// What the colour of a surface at `point` is multiplied by; at most 1. It is darker close to `obstacles`.
    Vec3 At(Vec3 point, Vec3 normal, std::span<const Bounds> obstacles) const;

private:
    float Sunshine(Vec3 point, Vec3 normal) const;
    float CornerShade(Vec3 point, Vec3 normal) const;

    Vec3 _roomSize;
    Rectangle _window;
    Vec3 _windowNormal;
    Vec3 _sun;
};

}  // namespace kavrel::simulator
