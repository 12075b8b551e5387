#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/graphics/WarmUpGate.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/OutOfSight.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Makes each variant of material ready in the view that shows the scenes: draws a stand-in of it once, out of sight
/// (`OutOfSight`), so that Quick 3D has generated its shaders and made its pipelines, and the graphics driver has
/// compiled its program, before any scene first shows it. All of that happens on first use, for each view and the
/// target that it draws into, and takes far longer than a frame. It makes one variant ready a frame, so that no frame
/// grows by much.
///
/// Quick 3D tests blended things against depth only in a frame that draws something opaque as well, and the driver
/// makes another program for each way. So what it draws ahead of need, it draws as scenes will: a blended lit kind
/// beside something opaque (a model's glass comes with the rest of the model), an unlit kind and the shadow receiver
/// both alone and beside something opaque, and an opaque kind alone.
class WarmUp {
public:
    /// `forLater` draws all that it is asked for as it draws ahead of need: so does a helper, for the app.
    WarmUp(Viewport& viewport, OutOfSight& outOfSight, bool forLater = false);

    bool IsReady(const ShaderVariant& variant) const { return _ready.contains(variant); }
    /// Has the variant made ready on a coming frame, before the common ones; with `first`, before any other that waits.
    void Request(const ShaderVariant& variant, bool first = false);
    /// The window's graphics resources are made anew: nothing is ready.
    void ForgetWhatIsReady();
    /// Makes each common variant ready only once `gate` lets it through, and none ahead of need where it says so, and
    /// tells it of each that a scene waits for; the gate must outlive this.
    void WaitFor(WarmUpGate& gate) { _gate = &gate; }

    /// Makes the next variant that waits ready or, when `idle`, the next common one. Between the out-of-sight
    /// drawing's `Begin` and `End`; returns whether it drew. What waits is drawn `amongOpaque` things, as the scene
    /// that waits for it will draw it.
    bool Step(bool smoothEdges, bool idle, bool amongOpaque = false);
    /// Whether this frame is the view's own first drawing, of its effects among them, which the view must then draw.
    bool DrawsView() const { return _drawsView; }
    /// Draws something opaque out of sight in this frame, so that Quick 3D tests what is blended in it against depth,
    /// as in a scene with opaque things in it; only once that opaque kind is ready. Returns whether it drew.
    bool DrawOpaque();

private:
    /// Whether the gate lets the view's own first drawing through ahead of need.
    bool IsViewLetThrough() const;
    /// The variant's place in the list of common ones, if it is one.
    std::optional<std::size_t> CommonIndex(const ShaderVariant& variant) const;
    /// Whether the gate lets the variant through, `needed` by a scene or ahead of need.
    bool IsLetThrough(const ShaderVariant& variant, bool needed) const;
    /// Draws a stand-in of the variant out of sight, if the frame has room for it, and `withOpaque` something opaque
    /// beside it.
    bool Draw(const ShaderVariant& variant, bool withOpaque = false);
    /// Draws the variant as scenes will, the next way that it is still to be drawn; returns whether it drew.
    bool DrawAhead(const ShaderVariant& variant);
    void DrawOpaqueStandIn();

    Viewport& _viewport;
    OutOfSight& _outOfSight;
    GpuMaterials _materials{_viewport};
    /// Kept while it is drawn.
    std::shared_ptr<Material> _standIn;
    /// What is drawn beside a blended kind, for Quick 3D to test it against depth; made as it is first needed.
    std::shared_ptr<Material> _opaque;
    bool _forLater;

    std::deque<ShaderVariant> _waiting;
    std::vector<ShaderVariant> _common = CommonVariants();
    std::size_t _nextCommon = 0;
    int _idleFrames = 0;
    /// The smoothing of edges of the view's last own drawing; none before its first.
    std::optional<bool> _smoothEdges;
    /// Whether this step is the view's own drawing.
    bool _drawsView = false;
    std::set<ShaderVariant> _ready;
    /// Blended kinds drawn alone so far, that are still to be drawn beside something opaque.
    std::set<ShaderVariant> _drawnAlone;
    WarmUpGate* _gate = nullptr;
};

}  // namespace kavrel::render
