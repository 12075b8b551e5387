/*
 * Draws triangles into a grid of nearness values on the processor. `Draw` projects a shape's
 * vertices and sends each triangle that is wholly beyond the near plane to `Fill`, and one that
 * crosses the plane through `FillClipped` first. `Fill` goes through the rows and pixels whose
 * centres the triangle covers and keeps the greatest nearness. `_current` carries the shape and
 * triangle along, so that `Fill` can note them where hits are remembered.
 */
#include "engine/render/maps/DepthBuffer.h"

#include <algorithm>
#include <cmath>

namespace kavrel::render {
namespace {

/// Positive beyond the near plane.
float Clearance(Vec4 projected) {
    // With `Perspective`, w is the distance ahead and z the near distance, so this is how far
    // beyond the plane the point lies. Taken before the division, it also holds for points behind
    // the eye, where w is negative.
    return projected.w - projected.z;
}

/// The first pixel whose centre is at or after `position`, kept within 0 to `count`.
int FirstPixel(float position, int count) {
    const auto limit = static_cast<float>(count);
    // Written so that a NaN ends up in range too.
    const float within = std::min(limit, std::max(0.0F, position - 0.5F));
    // Rounds up: position 2.5 gives pixel 2, and 2.6 gives 3. Used for both start and end of a
    // span, it makes triangles that share an edge meet without a gap or a pixel in common.
    const int whole = static_cast<int>(within);
    return whole + (static_cast<float>(whole) < within ? 1 : 0);
}

// The two heights must differ. `Fill` sees to that by asking only for rows whose centre lies
// between them.
Vec3 AtHeight(Vec3 from, Vec3 to, float y) {
    return from + (to - from) * ((y - from.y) / (to.y - from.y));
}

}  // namespace

Mat4 DepthBuffer::Perspective(Vec3 eye, Vec3 right, Vec3 up, Vec3 forward, float nearClip) {
    const auto row = [eye](Vec3 axis) { return Vec4(axis, -glm::dot(axis, eye)); };
    // The matrix is written by rows and GLM stores columns, hence the transpose. The third row is
    // constant, so z / w is `nearClip` over the distance: with 0.1, a point 1 ahead gets 0.1.
    return glm::transpose(Mat4(row(right), row(up), Vec4(0, 0, 0, nearClip), row(forward)));
}

// `_low` starts beyond the last pixel and `_high` at -1, so `Covered` is empty until `Fill` widens
// it. An empty `_hits` stands for `Hits::Forget`.
DepthBuffer::DepthBuffer(QSize size, const Mat4& projection, Hits hits)
    : _projection(projection),
      _nearness(size.width(), size.height()),
      _hits(hits == Hits::Remember ? _nearness.Values.size() : 0),
      _low(size.width(), size.height()) {}

// Divides by w, so the point must not lie before the near plane; callers check its clearance
// first.
Vec3 DepthBuffer::ToPixels(Vec4 projected) const {
    const Vec3 point = Vec3(projected) / projected.w;
    return {(Vec2(point) + 1.0F) * 0.5F * Vec2(_nearness.Width, _nearness.Height), point.z};
}

void DepthBuffer::Draw(const Shape& shape) {
    const MeshData& mesh = shape.Geometry->Data();
    const Mat4 matrix = _projection * shape.ToWorld;
    const auto project = [&](std::size_t vertex) { return matrix * Vec4(mesh.Vertices[vertex], 1); };

    // A negative nearness marks a vertex that the near plane cuts off.
    std::vector<Vec3> pixels(mesh.Vertices.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Vec4 projected = project(i);
        pixels[i] = Clearance(projected) >= 0 ? ToPixels(projected) : Vec3(-1);
    }
    for (std::uint32_t i = 0; i < mesh.Indices.size(); i += 3) {
        _current.FirstIndex = i;
        const std::uint32_t a = mesh.Indices[i];
        const std::uint32_t b = mesh.Indices[i + 1];
        const std::uint32_t c = mesh.Indices[i + 2];
        const int cutOff = (pixels[a].z < 0 ? 1 : 0) + (pixels[b].z < 0 ? 1 : 0) + (pixels[c].z < 0 ? 1 : 0);
        if (cutOff == 0) {
            Fill(pixels[a], pixels[b], pixels[c]);
        } else if (cutOff < 3) {
            // Projects the corners again, because the marker in `pixels` has replaced the position
            // of those cut off. With all three cut off, nothing is drawn.
            FillClipped({project(a), project(b), project(c)});
        }
    }
    // Counts shapes that left no pixel too, so that the index matches the order of the calls.
    ++_current.ShapeIndex;
}

// Walks round the edges, keeping corners beyond the plane and adding a point where an edge crosses
// it. One corner cut off leaves four points, two leave three.
void DepthBuffer::FillClipped(const std::array<Vec4, 3>& corners) {
    std::array<Vec3, 4> polygon{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec4 from = corners[i];
        const Vec4 to = corners[(i + 1) % 3];
        if (Clearance(from) >= 0) polygon[count++] = ToPixels(from);
        if ((Clearance(from) >= 0) != (Clearance(to) >= 0)) {
            // Clearances of 0.3 and -0.1 give a share of 0.75, which is where the clearance
            // reaches 0.
            polygon[count++] = ToPixels(glm::mix(from, to, Clearance(from) / (Clearance(from) - Clearance(to))));
        }
    }
    for (std::size_t i = 2; i < count; ++i) Fill(polygon[0], polygon[i - 1], polygon[i]);
}

void DepthBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
    // Most triangles of a detailed mesh fall between the pixel centres.
    const int firstRow = FirstPixel(std::min({a.y, b.y, c.y}), _nearness.Height);
    const int endRow = FirstPixel(std::max({a.y, b.y, c.y}), _nearness.Height);
    if (firstRow == endRow) return;
    const int firstColumn = FirstPixel(std::min({a.x, b.x, c.x}), _nearness.Width);
    const int endColumn = FirstPixel(std::max({a.x, b.x, c.x}), _nearness.Width);
    if (firstColumn == endColumn) return;
    // Grows by the triangle's whole box, even where its pixels turn out to be hidden. The ends are
    // exclusive, hence the 1 taken off.
    _low = glm::min(_low, glm::ivec2(firstColumn, firstRow));
    _high = glm::max(_high, glm::ivec2(endColumn, endRow) - 1);

    // Sorts the corners by height, so that the edge from a to c spans all rows and b is where the
    // other side changes edges.
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    for (int y = firstRow; y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5F;
        Vec3 left = AtHeight(a, c, centre);
        Vec3 right = centre < b.y ? AtHeight(a, b, centre) : AtHeight(b, c, centre);
        if (left.x > right.x) std::swap(left, right);
        // Nearness is linear across the screen, so a plain slope is exact. If both ends have the
        // same x the slope is not finite, but then the loop has no pixel to use it on.
        const float slope = (right.z - left.z) / (right.x - left.x);
        for (int x = FirstPixel(left.x, _nearness.Width), end = FirstPixel(right.x, _nearness.Width); x < end; ++x) {
            const float nearness = left.z + slope * (static_cast<float>(x) + 0.5F - left.x);
            const std::size_t index = _nearness.IndexOf(x, y);
            // On a tie the triangle drawn first stays.
            if (nearness > _nearness.Values[index]) {
                _nearness.Values[index] = nearness;
                if (!_hits.empty()) _hits[index] = _current;
            }
        }
    }
}

// Index 4 looks along -Y, with +Z to the right and +X up. Opposite faces share `Right` and `Up`,
// so one of them is mirrored.
CubeFace::CubeFace(int index) {
    Forward[index % 3] = index < 3 ? 1 : -1;
    Right[(index + 1) % 3] = 1;
    Up[(index + 2) % 3] = 1;
}

// The longest component decides, and a tie goes to the earlier axis. (0.2, -3, 1) gives 4,
// matching the constructor's numbering.
int CubeFace::Facing(Vec3 direction) {
    const Vec3 reach = glm::abs(direction);
    const int axis = reach.x >= std::max(reach.y, reach.z) ? 0 : reach.y >= reach.z ? 1 : 2;
    return direction[axis] >= 0 ? axis : axis + 3;
}

}  // namespace kavrel::render
