#pragma once

#include <memory>
#include <vector>

#include "engine/SceneMath.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/OutOfSight.h"
#include "engine/render/quick3d/Readiness.h"
#include "engine/render/quick3d/Viewport.h"
#include "engine/render/quick3d/WarmUp.h"

namespace kavrel::render {

/// A view's getting ready, a frame at a time, of what it is about to show, all of it out of sight (`OutOfSight`) and
/// within the frame's budget: the one place where a frame's steps are written, for the view that shows the scenes
/// (`Stage`) and for a helper's drawing off screen (`DrawWarmUpOffscreen`). What it makes ready it tells `Readiness`.
class Readying {
public:
    using LookRef = std::shared_ptr<const GpuMaterials::Look>;

    /// All must outlive it. `forLater` warms up all that is queued as ahead of need (`WarmUp`): so does a helper.
    Readying(Viewport& viewport, GpuMaterials& materials, Readiness& readiness, bool forLater = false);

    /// One frame's getting ready: hands over the maps of `waiting` looks, draws a look of each kind among them whose
    /// kind is warmed up and whose maps are ready, and warms up a kind, one that is queued or, when `idle` and nothing
    /// else is drawn, a common one. Then renews the frame's budget, and shows the view while `shows` or while it draws.
    /// What waits is drawn `amongOpaque` things where the content that waits has them, as the frame that shows it will
    /// draw it. Once a frame; returns whether that changed the scene.
    bool Frame(const Pose& eye, const std::vector<LookRef>& waiting, bool smoothEdges, bool idle, bool shows,
               bool amongOpaque = false);
    /// Whether the view draws in this frame, out of sight or not.
    bool IsDrawing() const { return _drawing; }

private:
    /// Hands over the maps of waiting looks, as many as the budget allows, each by drawing it once out of sight.
    void HandOver(const std::vector<LookRef>& waiting);
    /// Draws a waiting look out of sight for each kind not drawn so yet in this view whose warm-up and maps are ready,
    /// as many as the budget allows.
    void DrawLooks(const std::vector<LookRef>& waiting, bool amongOpaque);

    Viewport& _viewport;
    Readiness& _readiness;
    OutOfSight _outOfSight{_viewport};
    WarmUp _warmUp;
    /// Each reads a map, out of sight, in a frame that hands it over.
    std::vector<std::unique_ptr<QQuick3DObject>> _readers;
    bool _drawing = false;
};

}  // namespace kavrel::render
