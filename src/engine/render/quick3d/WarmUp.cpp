#include "engine/render/quick3d/WarmUp.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace kavrel::render {
namespace {

/// Idle frames after the first to leave alone, so that the menu's first moments run smoothly.
constexpr int StartAfter = 10;

QString Describe(const std::array<Sampling, ShaderVariant::MapCount>& maps) {
    QStringList readings;
    for (const Sampling& sampling : maps) {
        const char* wraps[] = {"repeated", "clamped", "mirrored"};
        readings << QString("%1%2").arg(wraps[static_cast<int>(sampling.Wrap)],
                                        sampling.MipMaps ? "" : " without mip maps");
    }
    return readings.join(", ");
}

/// The kind that stands beside a blended one: opaque, and common.
const ShaderVariant OpaqueCompanion{ShaderVariant::Program::Plain, false, Culling::Back};

/// Whether scenes draw the variant alone, and beside something opaque.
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

WarmUp::WarmUp(Viewport& viewport, OutOfSight& outOfSight, bool forLater)
    : _viewport(viewport), _outOfSight(outOfSight), _forLater(forLater) {}

void WarmUp::Request(const ShaderVariant& variant, bool first) {
    if (IsReady(variant)) return;
    if (const auto waiting = std::ranges::find(_waiting, variant); waiting != _waiting.end()) {
        if (first) std::rotate(_waiting.begin(), waiting, waiting + 1);
        return;
    }
    if (first) {
        _waiting.push_front(variant);
    } else {
        _waiting.push_back(variant);
    }
    const std::optional<std::size_t> common = CommonIndex(variant);
    // A helper that is to draw it may draw it first.
    if (common && _gate) _gate->Need(*common);
    if (!common) {
        Log::Warning(
            QStringLiteral("A material of a kind that is not warmed up in advance: program %1, maps read as %2")
                .arg(variant.FragmentShader().fileName(), Describe(variant.Maps)));
    }
}

void WarmUp::ForgetWhatIsReady() {
    _ready.clear();
    _drawnAlone.clear();
    _nextCommon = 0;
    // The view's own first drawing, with its effects, is made anew as well.
    _smoothEdges.reset();
    _materials.ForgetWhatIsReady();
}

std::optional<std::size_t> WarmUp::CommonIndex(const ShaderVariant& variant) const {
    const auto common = std::ranges::find(_common, variant);
    if (common == _common.end()) return std::nullopt;
    return static_cast<std::size_t>(common - _common.begin());
}

bool WarmUp::IsLetThrough(const ShaderVariant& variant, bool needed) const {
    // A common variant waits until the helpers have drawn it, and the driver's cache has its program.
    const std::optional<std::size_t> index = CommonIndex(variant);
    if (!_gate || !index) return true;
    return needed ? _gate->AllowsNeeded(*index) : _gate->AllowsCommon(*index);
}

bool WarmUp::IsViewLetThrough() const {
    return !_gate || _gate->AllowsView();
}

bool WarmUp::Step(bool smoothEdges, bool idle, bool amongOpaque) {
    // The stand-in of the last frame is drawn no more once this frame's drawing ends.
    const std::shared_ptr<Material> last = std::exchange(_standIn, nullptr);
    while (!_waiting.empty() && IsReady(_waiting.front())) _waiting.pop_front();
    while (_nextCommon < _common.size() && IsReady(_common[_nextCommon])) ++_nextCommon;
    const bool warmsAhead = !_gate || _gate->WarmsAhead();
    const bool mayDrawAhead = idle && warmsAhead && _waiting.empty();
    if (mayDrawAhead) _idleFrames = std::min(_idleFrames + 1, StartAfter + 1);
    const bool drawsAhead = mayDrawAhead && _idleFrames > StartAfter;

    const bool viewChanges = _smoothEdges != smoothEdges;
    // The view's own first drawing, and that of its effects, is a step of its own, and the costliest. Ahead of need it
    // waits as the common kinds do, so that the app's first frame is as light as without the warm-up; a frame that
    // needs it, or a change of the view's effects, has it at once. Where nothing is drawn ahead of need, it is part of
    // the first frame that needs it.
    const bool viewWaits = !_smoothEdges.has_value() && mayDrawAhead && !(drawsAhead && IsViewLetThrough());
    const bool setsView = viewChanges && !viewWaits;
    _drawsView = false;
    bool drew = false;
    if (setsView) {
        _smoothEdges = smoothEdges;
        _viewport.Item().setProperty("smoothEdges", smoothEdges);
        _drawsView = warmsAhead || !_waiting.empty();
        if (_drawsView) _viewport.Budget.Spend(FrameBudget::PerFrame);
    } else if (!_waiting.empty()) {
        // The first that is let through, in whatever order the helpers report them.
        const auto next = std::ranges::find_if(
            _waiting, [this](const ShaderVariant& variant) { return IsLetThrough(variant, true); });
        // What a scene waits for is drawn among the scene's own models, as the scene will draw it.
        if (next != _waiting.end()) {
            drew =
                _forLater ? DrawAhead(*next) : Draw(*next, amongOpaque && next->Blending && IsReady(OpaqueCompanion));
        }
        if (drew && IsReady(*next)) _waiting.erase(next);
    } else if (drawsAhead && !viewChanges && _nextCommon < _common.size()) {
        const auto next = std::find_if(
            _common.begin() + static_cast<std::ptrdiff_t>(_nextCommon), _common.end(),
            [&](const ShaderVariant& variant) { return !IsReady(variant) && IsLetThrough(variant, false); });
        drew = next != _common.end() && DrawAhead(*next);
    }
    if (last) _materials.DropUnused();
    return setsView || drew;
}

bool WarmUp::DrawAhead(const ShaderVariant& variant) {
    const Company company = CompanyOf(variant);
    const bool alone = company.Alone && !_drawnAlone.contains(variant);
    if (!alone && company.WithOpaque && !IsReady(OpaqueCompanion)) {
        // The app draws what stands beside it only once it is made, as a kind of its own; a helper makes it here.
        if (!_forLater) return IsLetThrough(OpaqueCompanion, false) && DrawAhead(OpaqueCompanion);
    }
    if (!Draw(variant, !alone)) return false;
    if (alone && company.WithOpaque) {
        _ready.erase(variant);
        _drawnAlone.insert(variant);
    }
    return true;
}

bool WarmUp::Draw(const ShaderVariant& variant, bool withOpaque) {
    // Checked first, so that no stand-in is made for nothing.
    if (!_viewport.Budget.Allows(FrameBudget::Drawing)) return false;
    auto standIn = StandIn(variant);
    Mat4 toWorld(1);
    if (variant.Cull == Culling::Front) toWorld[0][0] = -1;
    const Drawable drawable{{nullptr, 0, toWorld}, standIn, standIn->Revision()};
    const auto look = _materials.For(drawable);
    if (!_outOfSight.Draw(*look->Object, FrameBudget::Drawing, variant.Cull == Culling::Front)) return false;
    if (withOpaque) {
        // Its pipeline is made already, or made with the stand-in's, within the stand-in's share of the frame.
        DrawOpaqueStandIn();
        if (_forLater) _ready.insert(OpaqueCompanion);
    }
    _standIn = std::move(standIn);
    _ready.insert(variant);
    return true;
}

bool WarmUp::DrawOpaque() {
    if (!IsReady(OpaqueCompanion)) return false;
    DrawOpaqueStandIn();
    return true;
}

void WarmUp::DrawOpaqueStandIn() {
    if (!_opaque) _opaque = StandIn(OpaqueCompanion);
    const Drawable opaque{{nullptr, 0, Mat4(1)}, _opaque, _opaque->Revision()};
    _outOfSight.Draw(*_materials.For(opaque)->Object, 0);
}

}  // namespace kavrel::render
