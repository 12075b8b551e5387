#pragma once

#include <optional>
#include <span>
#include <vector>

#include "simulator/camera/View.h"
#include "simulator/room/MipTexture.h"
#include "simulator/room/Rectangle.h"

namespace kavrel::simulator {

/// A convex face as one view sees it, ready to be drawn row by row. It refers to its texture without owning it.
///
/// Rows keep the nearness of what they show, which is one over its depth, and 0 for nothing.
class ProjectedFace {
public:
    /// None when the face is out of view or turned away.
    static std::optional<ProjectedFace> Of(const View& view, std::span<const Vec3> corners, const Rectangle& mapping,
                                           const MipTexture& texture);

    /// Draws the face over all that is not nearer. Its outline fades over one pixel into what was drawn before.
    void Draw(int y, std::span<QRgb> colors, std::span<float> nearness) const;
    void DrawNearness(int y, std::span<float> nearness) const;

private:
    /// A value that changes linearly over the picture: the factors of x, y and 1.
    using Gradient = Vec3;
    struct Span {
        int Begin = 0;
        int End = 0;
    };

    ProjectedFace() = default;

    /// The pixels of a row that are inside, or outside by no more than `margin`.
    Span SpanAt(int y, int width, float margin) const;
    /// The level of the texture that suits a pixel; its fraction is the share of the next smaller one.
    float DetailAt(Vec3 pixel) const;
    void DrawInside(int y, Span span, std::span<QRgb> colors, std::span<float> nearness) const;
    void DrawFringe(int y, Span span, std::span<QRgb> colors, std::span<const float> nearness) const;

    const MipTexture* _texture = nullptr;
    /// The distance in pixels from each edge, positive inside.
    std::vector<Gradient> _edges;
    Vec2 _min{};
    Vec2 _max{};
    Gradient _nearness{};
    // The texture coordinates, times the nearness.
    Gradient _u{};
    Gradient _v{};
};

}  // namespace kavrel::simulator
