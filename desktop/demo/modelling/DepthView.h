#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "demo/modelling/Shape.h"

namespace kavrel::demo {

/// A square parallel projection with a depth buffer: a preview's camera, and each of the lights that cast its shadows.
class DepthView {
public:
    /// Looks along the pose's forward axis and shows `span` metres around its position.
    DepthView(const Pose& pose, float span, int side)
        : _pose(pose),
          _toView(glm::mat3_cast(glm::inverse(pose.Rotation))),
          _pixel(span / static_cast<float>(side)),
          _side(side),
          _depths(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()) {}

    int Side() const { return _side; }
    float PixelSize() const { return _pixel; }
    Vec3 Forward() const { return _pose.Forward(); }

    /// Pixels from the top left, and metres of depth.
    Vec3 Project(Vec3 point) const {
        const Vec3 local = _toView * (point - _pose.Position);
        return {Half() + local.x / _pixel, Half() - local.y / _pixel, local.z};
    }
    Vec3 Unproject(Vec2 pixel) const {
        return _pose * Vec3((pixel.x - Half()) * _pixel, (Half() - pixel.y) * _pixel, 0);
    }

    /// Whether nothing that was drawn lies before the point.
    bool Sees(Vec3 point) const {
        const Vec3 at = Project(point);
        if (std::min(at.x, at.y) < 0 || std::max(at.x, at.y) >= 2 * Half()) return true;
        return at.z <= _depths[static_cast<size_t>(at.y) * _side + static_cast<size_t>(at.x)];
    }

    /// Draws the front faces. `onPixel(pixel, corners, weights)` hears of each pixel that is the nearest so far, with
    /// the three indices of its triangle.
    template <typename OnPixel>
    void Draw(const Shape& shape, const OnPixel& onPixel) {
        std::vector<Vec3> points(shape.Positions.size());
        std::ranges::transform(shape.Positions, points.begin(), [this](Vec3 point) { return Project(point); });
        for (size_t first = 0; first < shape.Indices.size(); first += 3) {
            const std::uint32_t* corners = &shape.Indices[first];
            const Vec3 a = points[corners[0]];
            const Vec3 b = points[corners[1]];
            const Vec3 c = points[corners[2]];
            const float area = Area(a, b, c);
            if (area <= 0) continue;
            const glm::ivec2 from = glm::max(glm::ivec2(glm::min(a, glm::min(b, c)) + 0.5F), 0);
            const glm::ivec2 to = glm::min(glm::ivec2(glm::max(a, glm::max(b, c)) + 0.5F), _side);
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    const Vec2 centre = Vec2(x, y) + 0.5F;
                    const Vec3 weights = Vec3(Area(b, c, centre), Area(c, a, centre), Area(a, b, centre)) / area;
                    if (std::min({weights.x, weights.y, weights.z}) < -1e-5F) continue;
                    const size_t pixel = static_cast<size_t>(y) * _side + x;
                    const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
                    if (depth >= _depths[pixel]) continue;
                    _depths[pixel] = depth;
                    onPixel(pixel, corners, weights);
                }
            }
        }
    }

private:
    static float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
    float Half() const { return static_cast<float>(_side) / 2; }

    Pose _pose;
    glm::mat3 _toView;
    float _pixel;
    int _side;
    std::vector<float> _depths;
};

}  // namespace kavrel::demo
