#include "engine/render/quick3d/WarmUp.h"

#include <algorithm>
#include <utility>

namespace kavrel::render {
namespace {

/// Idle frames after the first to leave alone, so that the menu's first moments run smoothly.
constexpr int StartAfter = 10;

/// What drawing a stand-in costs: a drawing, and the bytes of the maps that it reads, which no hand-over has paid for.
qint64 CostOf(const Material& standIn) {
    const Surface surface(standIn);
    qint64 cost = FrameBudget::Drawing;
    for (const auto* map :
         {&surface.ColorMap, &surface.NormalMap, &surface.GlossMap, &surface.HeightMap, &surface.EmissionMap}) {
        if (*map) cost += qint64{(*map)->Image().width()} * (*map)->Image().height() * 4;
    }
    return cost;
}

/// The kind that stands beside a blended one: opaque, and common.
const ShaderVariant OpaqueCompanion{ShaderVariant::Program::Plain, false, Culling::Back};

/// Whether scenes draw the kind alone, and beside something opaque.
struct Company {
    bool Alone = true;
    bool WithOpaque = false;
};

Company CompanyOf(const ShaderVariant& variant) {
    using enum ShaderVariant::Program;
    if (!variant.Blending) return {};
    if (variant.Shader == Unlit || variant.Shader == ShadowReceiver) return {.Alone = true, .WithOpaque = true};
    return {.Alone = false, .WithOpaque = true};
}

}  // namespace

WarmUp::WarmUp(Viewport& viewport, GpuMaterials& materials, OutOfSight& outOfSight, Readiness& readiness, bool forLater)
    : _viewport(viewport), _materials(materials), _outOfSight(outOfSight), _readiness(readiness), _forLater(forLater) {}

bool WarmUp::IsLetThrough(const ShaderVariant& variant, bool needed) const {
    // A common kind waits until the helpers have drawn it, and the driver's cache has its program: what a scene needs
    // once they have drawn it at all, what is drawn ahead of need once the cache holds all that the app makes of it.
    const WarmUpGate* gate = _readiness.Gate();
    if (!gate) return true;
    const WarmUpGate::State state = gate->StateOf(variant);
    return needed ? state != WarmUpGate::State::Awaited : state == WarmUpGate::State::Kept;
}

bool WarmUp::IsViewLetThrough() const {
    // A helper draws the view before any kind, so it is in the driver's cache once any kind is kept.
    const WarmUpGate* gate = _readiness.Gate();
    return !gate || gate->Any(WarmUpGate::State::Kept);
}

bool WarmUp::Step(bool smoothEdges, bool idle, bool amongOpaque) {
    // The stand-in of the last frame is drawn no more once this frame's drawing ends.
    const std::shared_ptr<Material> last = std::exchange(_standIn, nullptr);
    const WarmUpGate* gate = _readiness.Gate();
    const bool warmsAhead = !gate || gate->WarmsAhead();
    const bool waits = _readiness.HasQueued();
    const bool mayDrawAhead = idle && warmsAhead && !waits;
    if (mayDrawAhead) _idleFrames = std::min(_idleFrames + 1, StartAfter + 1);
    const bool drawsAhead = mayDrawAhead && _idleFrames > StartAfter;

    const std::optional<bool> viewDrawnWith = _readiness.ViewDrawnWith();
    const bool viewChanges = viewDrawnWith != smoothEdges;
    // The view's own first drawing, and that of its effects, is a step of its own, and the costliest. Ahead of need it
    // waits as the common kinds do, so that the app's first frame is as light as without the warm-up; a frame that
    // needs it, or a change of the view's effects, has it at once. Where nothing is drawn ahead of need, it is part of
    // the first frame that needs it.
    const bool viewWaits = !viewDrawnWith.has_value() && mayDrawAhead && !(drawsAhead && IsViewLetThrough());
    // Charged like any other drawing: in a frame that has no room left for it, it waits for the next.
    const bool drawsView = viewChanges && !viewWaits && (warmsAhead || waits);
    const bool setsView = viewChanges && !viewWaits && (!drawsView || _viewport.TrySpend(FrameBudget::View));
    _drawsView = setsView && drawsView;
    bool drew = false;
    if (setsView) {
        _readiness.ViewDrawn(smoothEdges);
        _viewport.Item().setProperty("smoothEdges", smoothEdges);
    } else if (viewChanges && !viewWaits) {
        // It goes first.
    } else if (waits) {
        // The first that is let through, in whatever order the helpers report them.
        const auto next =
            _readiness.FirstQueued([this](const ShaderVariant& variant) { return IsLetThrough(variant, true); });
        if (next) {
            // What a scene waits for is drawn among the scene's own models, as the scene will draw it.
            if (_forLater) {
                drew = DrawAhead(*next);
            } else {
                drew = Draw(*next, amongOpaque && next->Blending);
                if (drew) _readiness.WarmedUp(*next);
            }
        }
    } else if (drawsAhead && !viewChanges) {
        const auto next = std::ranges::find_if(_common, [&](const ShaderVariant& variant) {
            return !_readiness.IsWarmedUp(variant) && IsLetThrough(variant, false);
        });
        drew = next != _common.end() && DrawAhead(*next);
    }
    return setsView || drew;
}

bool WarmUp::DrawAhead(const ShaderVariant& variant) {
    const Company company = CompanyOf(variant);
    const bool alone = company.Alone && _readiness.StateOf(variant) != Readiness::State::DrawnAlone;
    // The app draws what stands beside it only once it is warmed up, as a kind of its own; a helper makes it here.
    if (!alone && !_forLater && !_readiness.IsWarmedUp(OpaqueCompanion)) {
        return IsLetThrough(OpaqueCompanion, false) && DrawAhead(OpaqueCompanion);
    }
    if (!Draw(variant, !alone)) return false;
    if (alone && company.WithOpaque) {
        _readiness.DrawnAlone(variant);
    } else {
        _readiness.WarmedUp(variant);
    }
    return true;
}

bool WarmUp::DrawOpaque() {
    // The app draws it only once it is warmed up, as a kind of its own; a helper makes it here.
    if (!_forLater && !_readiness.IsWarmedUp(OpaqueCompanion)) return false;
    if (!_opaque) _opaque = StandIn(OpaqueCompanion);
    const Drawable opaque{{nullptr, 0, Mat4(1)}, _opaque, _opaque->Revision()};
    // Its pipeline is made already, or made with the stand-in's, within the stand-in's share of the frame.
    _outOfSight.Draw(*_materials.For(opaque)->Object);
    if (_forLater) _readiness.WarmedUp(OpaqueCompanion);
    return true;
}

bool WarmUp::Draw(const ShaderVariant& variant, bool withOpaque) {
    // Paid before its look is made, so that none is made for nothing.
    auto standIn = StandIn(variant);
    if (!_viewport.TrySpend(CostOf(*standIn))) return false;
    Mat4 toWorld(1);
    if (variant.Cull == Culling::Front) toWorld[0][0] = -1;
    const Drawable drawable{{nullptr, 0, toWorld}, standIn, standIn->Revision()};
    const auto look = _materials.For(drawable);
    _outOfSight.Draw(*look->Object, variant.Cull == Culling::Front);
    if (withOpaque) DrawOpaque();
    _standIn = std::move(standIn);
    return true;
}

}  // namespace kavrel::render
