#pragma once

#include <span>
#include <vector>

#include <QSize>

#include "simulator/room/Phone.h"

namespace kavrel::simulator {

/// A pinhole camera in the room and the picture it makes. Its pixels start at the top left.
struct View {
    /// Through the phone's camera, upright on its screen.
    static View Upright(const Phone& phone, QSize size);
    /// As the phone's landscape sensor has it: on its side while the phone is in portrait.
    static View Sensor(const Phone& phone, QSize size);

    Pose Eye;
    QSize Size;
    /// In pixels.
    float FocalLength = 1;

    /// From bottom to top, in degrees.
    float FieldOfView() const;
    /// The pixel of a point in the eye's own frame.
    Vec2 Project(Vec3 local) const;
    /// The part of a convex polygon that is in the picture or up to `margin` pixels outside, in the eye's own frame.
    std::vector<Vec3> Clip(std::span<const Vec3> polygon, float margin = 0) const;
    bool Shows(Vec3 point) const { return !Clip({&point, 1}).empty(); }

    bool operator==(const View&) const = default;
};

}  // namespace kavrel::simulator
