#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/quick3d/GpuLighting.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/GpuMesh.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/Viewport.h"
#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel::render {

/// Draws each variant of material once, out of sight, so that Quick 3D has generated its shaders and the graphics
/// driver has compiled its program before any scene first shows it. Both happen on first use and take far longer than
/// a frame. It draws one variant a frame, so that no frame grows by much.
///
/// It has a view of its own, clipped away, whose materials are made as the stage's are and whose shared maps are of the
/// same kinds, so that the programs made for it are those that the stage's view uses.
class WarmUp {
public:
    WarmUp(QQmlEngine& qml, QQuickItem& parent);

    bool IsDrawn(const ShaderVariant& variant) const { return _drawn.contains(variant); }
    /// Has the variant drawn on a coming frame, before the common ones.
    void Prepare(const ShaderVariant& variant);
    /// That variant was drawn elsewhere.
    void NoteDrawn(const ShaderVariant& variant) { _drawn.insert(variant); }

    /// Draws each common variant only once `gate` lets it through; the gate must outlive this.
    void WaitFor(const WarmUpGate& gate) { _gate = &gate; }

    /// Draws the next variant that waits or, when `idle`, the next common one. Returns whether the picture changed.
    bool Step(bool smoothEdges, bool idle);

private:
    void Show(const ShaderVariant& variant);

    std::unique_ptr<QQuickItem> _frame;
    std::unique_ptr<QQuickItem> _holder;
    Viewport _viewport;
    GpuLighting _lighting{_viewport};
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
    std::set<ShaderVariant> _drawn;
    const WarmUpGate* _gate = nullptr;
};

}  // namespace kavrel::render
