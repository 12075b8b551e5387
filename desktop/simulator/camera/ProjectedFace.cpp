/*
 * Projects a textured face into a view and rasterizes it one row at a time. ProjectedFace::Of
 * reduces the face to linear functions of the pixel position: distances from its edges, nearness,
 * and texture coordinates multiplied by nearness. SpanAt finds the pixels of a row from the edges,
 * and the drawing methods evaluate the other functions there. Draw splits a row into a solid
 * inside, which updates the nearness buffer, and a blended fringe on either side, which only reads
 * it.
 */
#include "simulator/camera/ProjectedFace.h"

#include <algorithm>
#include <cmath>

namespace kavrel::simulator {
namespace {

constexpr float FringeWidth = 1;
/// Lets a face that is drawn later, such as a print, win over the one that it lies on.
constexpr float TieBreak = 1.0002F;

// The 1 lets a dot product with a Gradient include its constant term.
Vec3 PixelCenter(int x, int y) {
    return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, 1};
}

/// Reads a texture between two of its levels.
class Sampler {
public:
    // `detail` must not be negative, as its whole part becomes an index; DetailAt sees to that.
    // Fractions up to 0.3 use the fine level alone and from 0.7 the coarse one; 2.5 mixes levels 2
    // and 3 with a weight of about 128 of 256.
    Sampler(const MipTexture& texture, float detail)
        : _fine(texture.LevelAt(static_cast<std::size_t>(detail))),
          _coarse(texture.LevelAt(static_cast<std::size_t>(detail) + 1)) {
        // Only the middle of the way from one level to the next needs both.
        _weight = static_cast<unsigned>(std::clamp((glm::fract(detail) - 0.3F) / 0.4F, 0.0F, 1.0F) * 256);
    }

    WideColor operator()(Vec2 at) const {
        if (_weight == 0) return _fine.Sample(at);
        if (_weight == 256) return _coarse.Sample(at);
        return _fine.Sample(at).MixedWith(_coarse.Sample(at), _weight);
    }

private:
    const MipTexture::Level& _fine;
    const MipTexture::Level& _coarse;
    unsigned _weight = 0;
};

}  // namespace

std::optional<ProjectedFace> ProjectedFace::Of(const View& view, std::span<const Vec3> corners,
                                               const Rectangle& mapping, const MipTexture& texture) {
    const Pose plane = view.Eye.Inverse() * mapping.Center;
    // Negative while the eye is on the side that the plane's up axis points to. The small
    // threshold also drops faces seen edge-on, which keeps the division by `offset` below sound.
    const float offset = glm::dot(plane.Up(), plane.Position);
    if (offset > -1e-4F) return std::nullopt;
    const std::vector<Vec3> visible = view.Clip(corners, 2 * FringeWidth);
    if (visible.size() < 3) return std::nullopt;

    ProjectedFace face;
    face._texture = &texture;
    // Starting from the last corner makes the first edge close the outline.
    Vec2 last = face._min = face._max = view.Project(visible.back());
    for (const Vec3 corner : visible) {
        const Vec2 pixel = view.Project(corner);
        // An edge this short has no direction to speak of.
        if (glm::distance(pixel, last) < 0.05F) continue;
        // Corners must run clockwise in the picture, where y grows downwards. From (10, 20) to
        // (30, 20) this gives (0, 1) and a constant of -20, so a pixel at y = 25 is 5 inside.
        const Vec2 inwards = glm::normalize(Vec2(last.y - pixel.y, pixel.x - last.x));
        face._edges.emplace_back(inwards, -glm::dot(inwards, pixel));
        face._min = glm::min(face._min, pixel);
        face._max = glm::max(face._max, pixel);
        last = pixel;
    }
    if (face._edges.size() < 3) return std::nullopt;

    // The product of a vector with the ray through a pixel, which is one metre deep.
    const Vec2 center = view.Project(Axis::Forward);
    const auto alongRay = [&](Vec3 vector) {
        const Vec2 slope = Vec2(vector.x, -vector.y) / view.FocalLength;
        return Gradient(slope, vector.z - glm::dot(slope, center));
    };
    // A ray r meets the plane at depth offset / dot(up, r); the inverse of that is linear over the
    // picture, while depth itself is not.
    face._nearness = alongRay(plane.Up()) / offset;
    // The coordinate is 0.5 at the centre of the mapping. It is kept multiplied by nearness,
    // because only the product is linear; readers divide by the nearness of the pixel.
    const auto coordinate = [&](Vec3 axis) {
        return alongRay(axis) + face._nearness * (0.5F - glm::dot(axis, plane.Position));
    };
    face._u = coordinate(plane.Right() / mapping.Size.x);
    face._v = coordinate(-plane.Forward() / mapping.Size.y);
    return face;
}

void ProjectedFace::Draw(int y, std::span<QRgb> colors, std::span<float> nearness) const {
    const int width = static_cast<int>(colors.size());
    const Span outer = SpanAt(y, width, FringeWidth);
    if (outer.Begin >= outer.End) return;
    Span inner = SpanAt(y, width, 0);
    // A row that touches only the fringe gets an empty inside at its far end, so the first
    // DrawFringe call covers it all and the other two calls do nothing.
    if (inner.Begin >= inner.End) inner = {outer.End, outer.End};
    DrawFringe(y, {outer.Begin, inner.Begin}, colors, nearness);
    DrawInside(y, inner, colors, nearness);
    DrawFringe(y, {inner.End, outer.End}, colors, nearness);
}

void ProjectedFace::DrawNearness(int y, std::span<float> nearness) const {
    // The margin closes the cracks that rounding leaves between neighbours.
    const Span span = SpanAt(y, static_cast<int>(nearness.size()), 0.01F);
    const float atLeft = glm::dot(_nearness, PixelCenter(0, y));
    for (int x = span.Begin; x < span.End; ++x) {
        nearness[x] = std::max(nearness[x], atLeft + _nearness.x * static_cast<float>(x));
    }
}

ProjectedFace::Span ProjectedFace::SpanAt(int y, int width, float margin) const {
    const float row = static_cast<float>(y) + 0.5F;
    if (row < _min.y - margin || row > _max.y + margin) return {};
    float left = std::max(_min.x - margin, 0.0F);
    float right = std::min(_max.x + margin, static_cast<float>(width));
    for (const Gradient& edge : _edges) {
        // Solves edge.x * x + atLeft >= 0 for x: a rising edge bounds the row on the left, a
        // falling one on the right, and a level one accepts or rejects the whole row.
        const float atLeft = edge.y * row + edge.z + margin;
        if (edge.x > 0) {
            left = std::max(left, -atLeft / edge.x);
        } else if (edge.x < 0) {
            right = std::min(right, -atLeft / edge.x);
        } else if (atLeft < 0) {
            return {};
        }
    }
    if (left >= right) return {};
    // A pixel belongs to the span when its centre does, with the right end excluded: 10.3 to 12.5
    // gives pixels 10 and 11. Faces that share an edge therefore do not both claim a pixel at
    // margin 0.
    return {static_cast<int>(std::ceil(left - 0.5F)), static_cast<int>(std::ceil(right - 0.5F))};
}

float ProjectedFace::DetailAt(Vec3 pixel) const {
    const float depth = 1 / std::max(glm::dot(_nearness, pixel), 1e-3F);
    const Vec2 at = Vec2(glm::dot(_u, pixel), glm::dot(_v, pixel)) * depth;
    const auto squaredStep = [&](int axis) {
        // The quotient rule applied to coordinate over nearness, giving the texels crossed by a
        // step of one pixel along `axis`.
        const Vec2 texels = (Vec2(_u[axis], _v[axis]) - at * _nearness[axis]) * depth * _texture->Size();
        return glm::dot(texels, texels);
    };
    const float across = squaredStep(0);
    const float down = squaredStep(1);
    // Going by the longer step alone would blur every surface that is seen at a slant.
    return std::log2(std::max({std::min(across, down), std::max(across, down) / 2.5F, 1.0F})) / 2;
}

void ProjectedFace::DrawInside(int y, Span span, std::span<QRgb> colors, std::span<float> nearness) const {
    // The texture level is chosen once per run, at its middle pixel, while coordinates still
    // advance with each pixel.
    constexpr int RunLength = 24;
    const Vec3 step(_u.x, _v.x, _nearness.x);
    for (int begin = span.Begin; begin < span.End; begin += RunLength) {
        const int end = std::min(begin + RunLength, span.End);
        const Sampler sample(*_texture, DetailAt(PixelCenter((begin + end) / 2, y)));
        const Vec3 first = PixelCenter(begin, y);
        Vec3 value(glm::dot(_u, first), glm::dot(_v, first), glm::dot(_nearness, first));
        for (int x = begin; x < end; ++x, value += step) {
            // Against a stored 0.5, a later face at 0.49995 still passes. Skipped pixels advance
            // `value` too, since the loop header does it.
            if (value.z * TieBreak <= nearness[x]) continue;
            nearness[x] = value.z;
            colors[x] = sample(Vec2(value) / value.z).Packed();
        }
    }
}

void ProjectedFace::DrawFringe(int y, Span span, std::span<QRgb> colors, std::span<const float> nearness) const {
    // In a corner the fringe lies just behind the neighbouring face, and must still be drawn over it.
    const float tolerance = 1.5F * FringeWidth * glm::length(Vec2(_nearness));
    for (int x = span.Begin; x < span.End; ++x) {
        const Vec3 pixel = PixelCenter(x, y);
        const float here = glm::dot(_nearness, pixel);
        // Beyond the outline the plane may no longer lie in front of the eye, and `here` is a
        // divisor below.
        if (here <= 0 || here * 1.005F + tolerance < nearness[x]) continue;
        float inside = 0;
        for (const Gradient& edge : _edges) inside = std::min(inside, glm::dot(edge, pixel));
        // A pixel centre 0.25 outside the nearest edge line gets 192 of 256 parts of the face; one
        // on or within the outline gets all 256.
        const auto cover = static_cast<unsigned>(std::max(0.0F, 1 + inside / FringeWidth) * 256);
        const Vec2 at = Vec2(glm::dot(_u, pixel), glm::dot(_v, pixel)) / here;
        colors[x] = WideColor(colors[x]).MixedWith(Sampler(*_texture, DetailAt(pixel))(at), cover).Packed();
    }
}

}  // namespace kavrel::simulator
