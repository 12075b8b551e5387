#pragma once

#include <vector>

#include "simulator/room/Daylight.h"
#include "simulator/room/Finishes.h"
#include "simulator/room/Interior.h"

namespace kavrel::simulator {

/// Collects shapes with their finishes, and bakes them into faces once all that casts shade is known.
class InteriorBuilder {
public:
    enum class Role {
        Shell,    ///< encloses the room and is shaded by what stands in it
        Glowing,  ///< part of the shell that needs no light
        Fixture,
    };

    /// A surface, of which only `pieces` exist when any are given.
    void AddSurface(const Rectangle& whole, Finish finish, Role role, const std::vector<Rectangle>& pieces = {});
    /// A box that stands `height` high on the front of `base`.
    void AddBox(const Rectangle& base, float height, const Finish& finish);
    /// A tube that stands on `base`, along its up axis. Its far end shows `inside` within a rim.
    void AddTube(const Pose& base, float length, Vec2 radii, QColor outside, QColor inside);
    /// Darkens the shell around a box like that of `AddBox`.
    void AddShade(const Rectangle& base, float height);

    std::vector<Face> Bake(const Daylight& daylight) const;

private:
    struct Surface {
        Rectangle Mapping;
        Finish Paint;
        Role Kind;
        std::vector<std::vector<Vec3>> Outlines;
    };

    QImage Lit(const Surface& surface, const Daylight& daylight) const;

    std::vector<Surface> _surfaces;
    std::vector<Bounds> _obstacles;
};

}  // namespace kavrel::simulator
