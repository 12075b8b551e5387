#pragma once

#include <memory>
#include <vector>

#include <QQuick3DObject>

#include "engine/SceneMath.h"
#include "engine/graphics/Mesh.h"
#include "engine/render/quick3d/GpuMesh.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Draws materials behind the eye, where nothing shows, so that the view makes what a material needs before a frame
/// shows it: its maps handed to the graphics card, its program compiled, its pipeline made. This is how a look is made
/// ready, whatever it waits for. Whoever draws pays for the drawing first, from the frame's budget (`FrameBudget`).
///
/// A frame's drawings go between `Begin` and `End`; what was drawn in the last frame and not again is hidden.
class OutOfSight {
public:
    explicit OutOfSight(Viewport& viewport);

    void Begin(const Pose& eye);
    /// Draws `material` in this frame. The material must live until the next `End`. A `mirrored` drawing turns its
    /// faces, for materials that cull the front ones.
    void Draw(QQuick3DObject& material, bool mirrored = false);
    /// Returns whether this frame's drawings changed the scene.
    bool End();

    /// Whether it draws in this frame, which the view must then draw.
    bool IsDrawing() const { return _used > 0; }

private:
    Viewport& _viewport;
    std::shared_ptr<Mesh> _quad;
    GpuMesh _mesh{_viewport};
    std::vector<std::unique_ptr<QQuick3DObject>> _models;
    /// Of `_models`, those drawn in this frame, and in the last.
    std::size_t _used = 0;
    std::size_t _usedBefore = 0;
    QVector3D _place;
};

}  // namespace kavrel::render
