#pragma once

#include <span>
#include <vector>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// The convex part of a rectangular surface that has been seen, in offsets from the surface's centre.
/// Its corners lie on a grid that fits the surface, so that it grows in steps and can reach the very edges.
class SeenArea {
public:
    /// The area around `points` on a surface of that size.
    SeenArea(Vec2 surfaceSize, std::span<const Vec2> points);

    /// Grows around `other`, of the same surface; true if that made it larger.
    bool Absorb(const SeenArea& other);
    /// Whether the two are so close that a tracker would take them for one.
    bool Adjoins(const SeenArea& other) const;

    float SquareMetres() const;
    bool IsWhole() const;
    bool Contains(Vec2 offset) const;
    /// Clockwise.
    std::vector<Vec2> Outline() const;
    Vec2 Min() const { return ToOffset(_min); }
    Vec2 Max() const { return ToOffset(_max); }

private:
    using Node = glm::ivec2;

    Vec2 ToOffset(Node node) const;
    void Enclose(std::vector<Node> nodes);
    int HalfCells() const;

    Vec2 _surfaceSize;
    Node _cells;
    std::vector<Node> _outline;
    Node _min{};
    Node _max{};
};

}  // namespace kavrel::simulator
