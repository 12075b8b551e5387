#pragma once

#include <memory>
#include <vector>

#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/OutOfSight.h"
#include "engine/render/quick3d/Readiness.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Warms up kinds of material in the view that shows the scenes: draws a stand-in of a kind once, out of sight
/// (`OutOfSight`), so that Quick 3D has generated its shaders and made its pipelines, and the graphics driver has
/// compiled its program, before any scene first shows it. All of that happens on first use, for each view and the
/// target that it draws into, and takes far longer than a frame. It warms up one kind a frame, so that no frame grows
/// by much: one that `Readiness` has queued or, in idle frames, a common one; and, before them, the view's own first
/// drawing with its effects.
///
/// Quick 3D tests blended things against depth only in a frame that draws something opaque as well, and the driver
/// makes another program for each way. So what it draws ahead of need, it draws as scenes will: a blended lit kind
/// beside something opaque (a model's glass comes with the rest of the model), an unlit kind and the shadow receiver
/// both alone and beside something opaque, and an opaque kind alone.
class WarmUp {
public:
    /// All must outlive it. `forLater` draws all that is queued as it draws ahead of need: so does a helper, for the
    /// app.
    WarmUp(Viewport& viewport, GpuMaterials& materials, OutOfSight& outOfSight, Readiness& readiness,
           bool forLater = false);

    /// Warms up the next queued kind or, when `idle`, the next common one. Between the out-of-sight drawing's `Begin`
    /// and `End`; returns whether it drew. A queued kind is drawn `amongOpaque` things, as the scene that waits for it
    /// will draw it.
    bool Step(bool smoothEdges, bool idle, bool amongOpaque = false);
    /// Whether this frame is the view's own first drawing, of its effects among them, which the view must then draw.
    bool DrawsView() const { return _drawsView; }
    /// Draws something opaque out of sight in this frame, so that Quick 3D tests what is blended in it against depth,
    /// as in a scene with opaque things in it; in the app only once that opaque kind is warmed up. Returns whether it
    /// drew.
    bool DrawOpaque();

private:
    /// Whether the gate lets the view's own first drawing through ahead of need.
    bool IsViewLetThrough() const;
    /// Whether the gate lets the kind through, `needed` by a scene or ahead of need.
    bool IsLetThrough(const ShaderVariant& variant, bool needed) const;
    /// Draws a stand-in of the kind out of sight, if the frame has room for it, and `withOpaque` something opaque
    /// beside it.
    bool Draw(const ShaderVariant& variant, bool withOpaque = false);
    /// Draws the kind as scenes will, the next way that it is still to be drawn; returns whether it drew.
    bool DrawAhead(const ShaderVariant& variant);

    Viewport& _viewport;
    GpuMaterials& _materials;
    OutOfSight& _outOfSight;
    Readiness& _readiness;
    /// Kept while it is drawn.
    std::shared_ptr<Material> _standIn;
    /// What is drawn beside a blended kind; made as it is first needed.
    std::shared_ptr<Material> _opaque;
    bool _forLater;

    std::vector<ShaderVariant> _common = CommonVariants();
    int _idleFrames = 0;
    /// Whether this step is the view's own drawing.
    bool _drawsView = false;
};

}  // namespace kavrel::render
