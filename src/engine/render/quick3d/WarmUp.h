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
class WarmUp {
public:
    WarmUp(Viewport& viewport, OutOfSight& outOfSight);

    bool IsReady(const ShaderVariant& variant) const { return _ready.contains(variant); }
    /// Has the variant made ready on a coming frame, before the common ones; with `first`, before any other that waits.
    void Request(const ShaderVariant& variant, bool first = false);
    /// The window's graphics resources are made anew: nothing is ready.
    void ForgetWhatIsReady();
    /// Makes each common variant ready only once `gate` lets it through, and none ahead of need where it says so, and
    /// tells it of each that a scene waits for; the gate must outlive this.
    void WaitFor(WarmUpGate& gate) { _gate = &gate; }

    /// Makes the next variant that waits ready or, when `idle`, the next common one. Between the out-of-sight
    /// drawing's `Begin` and `End`; returns whether it drew.
    bool Step(bool smoothEdges, bool idle);
    /// Whether this frame is the view's own first drawing, of its effects among them, which the view must then draw.
    bool DrawsView() const { return _drawsView; }

private:
    /// Whether the gate lets the view's own first drawing through ahead of need.
    bool IsViewLetThrough() const;
    /// The variant's place in the list of common ones, if it is one.
    std::optional<std::size_t> CommonIndex(const ShaderVariant& variant) const;
    /// Whether the gate lets the variant through, `needed` by a scene or ahead of need.
    bool IsLetThrough(const ShaderVariant& variant, bool needed) const;
    /// Draws a stand-in of the variant out of sight, if the frame has room for it.
    bool Draw(const ShaderVariant& variant);

    Viewport& _viewport;
    OutOfSight& _outOfSight;
    GpuMaterials _materials{_viewport};
    /// Kept while it is drawn.
    std::shared_ptr<Material> _standIn;

    std::deque<ShaderVariant> _waiting;
    std::vector<ShaderVariant> _common = CommonVariants();
    std::size_t _nextCommon = 0;
    int _idleFrames = 0;
    /// The smoothing of edges of the view's last own drawing; none before its first.
    std::optional<bool> _smoothEdges;
    /// Whether this step is the view's own drawing.
    bool _drawsView = false;
    std::set<ShaderVariant> _ready;
    WarmUpGate* _gate = nullptr;
};

}  // namespace kavrel::render
