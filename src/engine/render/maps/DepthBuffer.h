#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QRect>

#include "engine/render/Snapshot.h"
#include "engine/render/maps/Grid.h"

namespace kavrel::render {

/// Finds the nearest triangle at each pixel, on the processor.
///
/// Shadows, ambient occlusion, outlines and captured reflections all start here. Quick 3D has no public way to run an
/// extra pass or to keep one's result; these maps are small, and are made again only when what they show changes.
///
/// A projection gives x and y from −1 to 1 and as z the nearness, which is 1 at the near plane and 0 at the far end,
/// each after the division by w. Both sides of a triangle are drawn.
class DepthBuffer {
public:
    /// Which shape, counted in the order they were drawn, and where its triangle starts in the mesh's indices.
    struct Hit {
        std::uint32_t ShapeIndex = 0;
        std::uint32_t FirstIndex = 0;
    };
    enum class Hits { Forget, Remember };

    /// The screen's edges are where a point is as far along `right` or `up` as along `forward`. Nearness is `nearClip`
    /// over the distance along `forward`.
    static Mat4 Perspective(Vec3 eye, Vec3 right, Vec3 up, Vec3 forward, float nearClip);

    DepthBuffer(QSize size, const Mat4& projection, Hits hits = Hits::Forget);

    void Draw(const Shape& shape);

    /// 0 where nothing was drawn.
    const Grid& Nearness() const { return _nearness; }
    /// Only with `Hits::Remember`.
    Hit HitAt(int x, int y) const { return _hits[_nearness.IndexOf(x, y)]; }
    /// The pixels outside it are empty.
    QRect Covered() const { return {QPoint(_low.x, _low.y), QPoint(_high.x, _high.y)}; }

private:
    Vec3 ToPixels(Vec4 projected) const;
    void FillClipped(const std::array<Vec4, 3>& corners);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 _projection;
    Grid _nearness;
    std::vector<Hit> _hits;
    Hit _current;
    glm::ivec2 _low;
    glm::ivec2 _high{-1};
};

/// One of the six views that together look all around a point: 0 to 2 along +X, +Y and +Z, 3 to 5 against them.
struct CubeFace {
    explicit CubeFace(int index);
    /// The index of the face that `direction` passes through.
    static int Facing(Vec3 direction);

    Vec3 Right{};
    Vec3 Up{};
    Vec3 Forward{};
};

}  // namespace kavrel::render
