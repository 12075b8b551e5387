/*
 * Builds triangle meshes from a few measurements. Loft, and through it Lathe and Puck, takes a
 * stack of cross-sections, and Tube takes a path; both round the corners with Bend, turn the
 * result into rings of points and let Skin join these into faces with normals. The order of the
 * rings decides which way the faces point, so sections run upwards along the outside. RoundedBox
 * and Polygon work without rings and lay a picture on each flat face.
 */
#include "demo/modelling/Surfaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavrel::demo {
namespace {

using Ring = std::vector<Vec3>;

// Four numbers that are bent together: a point of a path, or a section's half width, height, half
// depth and shift along z.
struct Corner {
    Vec4 Point;
    float Round;
};

/// The polyline with its inner corners bent. A crease is a point given twice, so that each side gets its own normal.
std::vector<Vec4> Bend(const std::vector<Corner>& corners) {
    std::vector<Vec4> points{corners.front().Point};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Corner& corner = corners[i];
        const auto towards = [&](Vec4 neighbour) {
            // A bend takes at most half an edge, so neighbours can't overlap: a Round of 0.02 on
            // an edge of 0.03 is cut to 0.015. The 0.5 stands first because std::min then returns
            // it when a doubled point without rounding makes 0 / 0.
            const float share = std::min(0.5F, corner.Round / glm::distance(corner.Point, neighbour));
            return glm::mix(corner.Point, neighbour, share);
        };
        const Vec4 from = towards(corners[i - 1].Point);
        const Vec4 to = towards(corners[i + 1].Point);
        // Without rounding, the single step yields the corner twice, which is the crease.
        const int steps = corner.Round > 0.04F ? 6 : corner.Round > 0.006F ? 3 : corner.Round > 0 ? 2 : 1;
        // Two bends that meet halfway share a point; giving it twice would make a crease there.
        const bool joinsLastBend = corner.Round > 0 && glm::distance(from, points.back()) < 1e-5F;
        for (int step = joinsLastBend ? 1 : 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(glm::mix(glm::mix(from, corner.Point, t), glm::mix(corner.Point, to, t), t));
        }
    }
    points.push_back(corners.back().Point);
    return points;
}

/// Joins closed rings of equally many points. Normals are weighted by area, which keeps flats flat beside a bend.
Shape Skin(const std::vector<Ring>& rings) {
    Shape shape;
    for (const Ring& ring : rings) shape.Positions.insert(shape.Positions.end(), ring.begin(), ring.end());
    shape.Normals.assign(shape.Positions.size(), Vec3(0));
    const auto& at = shape.Positions;
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    for (std::uint32_t a = 0; a + count < at.size(); ++a) {
        // The next point on the same ring, the last wrapping to the first: with 12 points, 23
        // leads to 12.
        const std::uint32_t d = a - a % count + (a + 1) % count;
        const std::uint32_t b = a + count;
        const std::uint32_t c = d + count;
        shape.AddTriangle(a, b, c);
        shape.AddTriangle(a, c, d);
        // The cross product of the diagonals grows with the quad's area. Between doubled rings it
        // is zero, so each twin takes its normal from its own side only.
        const Vec3 normal = glm::cross(at[c] - at[a], at[d] - at[b]);
        for (const std::uint32_t corner : {a, b, c, d}) shape.Normals[corner] += normal;
    }
    for (Vec3& normal : shape.Normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : Axis::Up;
    for (const Vec3& position : at) shape.Uvs.emplace_back(position.x, -position.z);
    return shape;
}

/// Where a point lies in a picture that covers a flat face upright, as seen from outside.
Vec2 FlatUv(Vec3 point, Vec3 normal) {
    // Crossing a vertical normal with up would give zero, so such faces take a fixed direction.
    const Vec3 right = std::abs(normal.y) > 0.99F ? Axis::Right : glm::normalize(glm::cross(normal, Axis::Up));
    return {glm::dot(point, right), glm::dot(point, glm::cross(normal, right))};
}

/// The grid lines across one side of a rounded box, from `min` to `max`.
std::vector<float> BoxStops(float min, float max, float radius) {
    if (radius == 0) return {min, max};
    if (radius < 0.008F) return {min, min + radius, max - radius, max};
    // The stop at 0.58 ends up about 23 degrees round the edge, half of the 45 that each face
    // covers.
    return {min, min + radius * 0.58F, min + radius, max - radius, max - radius * 0.58F, max};
}

}  // namespace

std::vector<Vec2> Superellipse(const Section& section, Squareness squareness, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        // In double precision: the small power would blow up the rounding error of a cosine that should be zero.
        const double angle = 2 * std::numbers::pi * i / segments;
        // A power of 1 gives an ellipse. A squareness of 4 gives 0.5, which moves the point at 45
        // degrees from 0.35 to 0.42 of the width.
        const double power = 2 / (2 * i <= segments ? squareness.Front : squareness.Back);
        const auto shaped = [&](double value) { return std::copysign(std::pow(std::abs(value), power), value) / 2; };
        points.emplace_back(section.Width * shaped(std::cos(angle)),
                            section.CentreZ + section.Depth * shaped(std::sin(angle)));
    }
    return points;
}

Shape Loft(const std::vector<Section>& sections, Squareness squareness, int segments) {
    std::vector<Corner> corners;
    corners.reserve(sections.size());
    for (const Section& s : sections) corners.push_back({{s.Width / 2, s.Y, s.Depth / 2, s.CentreZ}, s.Round});
    const std::vector<Vec2> unit = Superellipse({0, 2, 2}, squareness, segments);
    std::vector<Ring> rings;
    for (const Vec4& cut : Bend(corners)) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : unit) ring.emplace_back(point.x * cut.x, cut.y, cut.w + point.y * cut.z);
    }
    return Skin(rings);
}

Shape Lathe(const std::vector<Turn>& profile, int segments) {
    std::vector<Section> sections;
    sections.reserve(profile.size());
    for (const Turn& turn : profile) sections.push_back({turn.Y, turn.Radius * 2, turn.Radius * 2, 0, turn.Round});
    return Loft(sections, {}, segments);
}

Shape Puck(float radius, float height, int segments) {
    // From the bottom centre out, up and back in to the top centre, so that the faces point
    // outwards.
    return Lathe({{0, 0}, {0, radius}, {height, radius, 0.003F}, {height, 0}}, segments);
}

Shape Tube(const std::vector<Vec3>& path, float radius, float round) {
    std::vector<Corner> corners;
    corners.reserve(path.size());
    for (const Vec3 point : path) corners.push_back({Vec4(point, 0), round});
    const std::vector<Vec4> points = Bend(corners);
    const std::vector<Vec2> circle = Superellipse({0, radius * 2, radius * 2}, {}, 12);

    std::vector<Ring> rings;
    Quat frame = NoRotation;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = Normalized(Vec3(points[i] - points[i == 0 ? 0 : i - 1]));
        const Vec3 after = Normalized(Vec3(points[std::min(i + 1, points.size() - 1)] - points[i]));
        // Each frame is the last one turned onto the new direction, not one built afresh, so the
        // rings don't twist along the path. At either end one of the two directions is zero and
        // the other decides.
        frame = FromToRotation(frame * Axis::Up, glm::normalize(before + after)) * frame;
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : circle) ring.push_back(Vec3(points[i]) + frame * Vec3(point.x, 0, point.y));
    }
    // Copied, because the inserts below move the rings.
    const Ring first = rings.front();
    const Ring last = rings.back();
    // A ring shrunk to the end point closes the tube, and the doubled end ring gives the cap a
    // sharp rim.
    rings.insert(rings.begin(), {Ring(circle.size(), path.front()), first});
    rings.insert(rings.end(), {last, Ring(circle.size(), path.back())});
    return Skin(rings);
}

Shape RoundedBox(Vec3 min, Vec3 max, float radius) {
    Shape box;
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const bool positive = side % 2 == 1;
        // Swapping u and v on the negative sides keeps their cross product, and so the triangles,
        // pointing outwards.
        const int u = (axis + (positive ? 1 : 2)) % 3;
        const int v = 3 - axis - u;
        Vec3 outwards(0);
        outwards[axis] = positive ? 1 : -1;

        const std::vector<float> columns = BoxStops(min[u], max[u], radius);
        const std::vector<float> rows = BoxStops(min[v], max[v], radius);
        const auto count = static_cast<std::uint32_t>(columns.size());
        Shape face;
        for (std::uint32_t i = 0; i < count * count; ++i) {
            Vec3 point = positive ? max : min;
            point[u] = columns[i % count];
            point[v] = rows[i / count];
            // The nearest point of the box shrunk by the radius; the surface lies one radius away
            // from it. Each side must therefore measure at least two radii.
            const Vec3 core = glm::clamp(point, min + radius, max - radius);
            const Vec3 normal = radius > 0 ? glm::normalize(point - core) : outwards;
            face.Positions.push_back(core + normal * radius);
            face.Normals.push_back(normal);
            face.Uvs.push_back(FlatUv(point, outwards));
            if (i % count > 0 && i >= count) {
                face.AddTriangle(i - count - 1, i - count, i);
                face.AddTriangle(i - count - 1, i, i - 1);
            }
        }
        box.Append(face);
    }
    return box;
}

Shape Polygon(const std::vector<Vec3>& corners) {
    Vec3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    normal = Normalized(normal);
    // Fewer than three corners, or corners on one line, span no area.
    if (normal == Vec3(0)) return {};

    Shape shape{corners, std::vector<Vec3>(corners.size(), normal)};
    for (const Vec3 corner : corners) shape.Uvs.push_back(FlatUv(corner, normal));
    // A fan from the first corner, which fits convex outlines.
    for (std::uint32_t i = 2; i < corners.size(); ++i) shape.AddTriangle(0, i - 1, i);
    return shape;
}

}  // namespace kavrel::demo
