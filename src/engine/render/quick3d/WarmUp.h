#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/graphics/WarmUpGate.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/GpuMesh.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Draws each variant of material once, out of sight in the view that shows the scenes, so that Quick 3D has
/// generated its shaders and made its pipelines, and the graphics driver has compiled its program, before any scene
/// first shows it. All of that happens on first use, for each view and the target that it draws into, and takes far
/// longer than a frame. It draws one variant a frame, so that no frame grows by much.
class WarmUp {
public:
    explicit WarmUp(Viewport& viewport);

    bool IsDrawn(const ShaderVariant& variant) const { return _drawn.contains(variant); }
    /// Has the variant drawn on a coming frame, before the common ones.
    void Prepare(const ShaderVariant& variant);
    /// The window's graphics resources are made anew: nothing has been drawn.
    void Forget();
    /// Draws each common variant only once `gate` lets it through, and none ahead of need where it says so; the gate
    /// must outlive this.
    void WaitFor(const WarmUpGate& gate) { _gate = &gate; }

    /// Draws the next variant that waits or, when `idle`, the next common one, behind `eye`. Returns whether the
    /// picture changed.
    bool Step(const Pose& eye, bool smoothEdges, bool idle);
    /// Whether it draws in this frame, which the view must then draw.
    bool IsDrawing() const { return _standIn != nullptr || _drawsView; }

private:
    void Show(const ShaderVariant& variant);

    Viewport& _viewport;
    GpuMaterials _materials{_viewport};
    GpuMesh _mesh{_viewport};
    std::unique_ptr<QQuick3DObject> _model;
    std::shared_ptr<Mesh> _quad;
    /// Kept while it is shown.
    std::shared_ptr<Material> _standIn;

    std::deque<ShaderVariant> _waiting;
    std::vector<ShaderVariant> _common = CommonVariants();
    std::size_t _nextCommon = 0;
    int _idleFrames = 0;
    /// The smoothing of edges of the view's last own drawing; none before its first.
    std::optional<bool> _smoothEdges;
    /// Whether this step is the view's own drawing.
    bool _drawsView = false;
    std::set<ShaderVariant> _drawn;
    const WarmUpGate* _gate = nullptr;
};

}  // namespace kavrel::render
