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

}  // namespace

WarmUp::WarmUp(Viewport& viewport, OutOfSight& outOfSight) : _viewport(viewport), _outOfSight(outOfSight) {}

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

bool WarmUp::Step(bool smoothEdges, bool idle) {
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
    // Charged like any other drawing: in a frame that has no room left for it, it waits for the next.
    const bool drawsView = viewChanges && !viewWaits && (warmsAhead || !_waiting.empty());
    const bool setsView = viewChanges && !viewWaits && (!drawsView || _viewport.TrySpend(FrameBudget::View));
    _drawsView = setsView && drawsView;
    bool drew = false;
    if (setsView) {
        _smoothEdges = smoothEdges;
        _viewport.Item().setProperty("smoothEdges", smoothEdges);
    } else if (viewChanges && !viewWaits) {
        // It goes first.
    } else if (!_waiting.empty()) {
        // The first that is let through, in whatever order the helpers report them.
        const auto next = std::ranges::find_if(
            _waiting, [this](const ShaderVariant& variant) { return IsLetThrough(variant, true); });
        drew = next != _waiting.end() && Draw(*next);
        if (drew) _waiting.erase(next);
    } else if (drawsAhead && !viewChanges && _nextCommon < _common.size()) {
        const auto next = std::find_if(
            _common.begin() + static_cast<std::ptrdiff_t>(_nextCommon), _common.end(),
            [&](const ShaderVariant& variant) { return !IsReady(variant) && IsLetThrough(variant, false); });
        drew = next != _common.end() && Draw(*next);
    }
    if (last) _materials.DropUnused();
    return setsView || drew;
}

bool WarmUp::Draw(const ShaderVariant& variant) {
    // Paid first, so that no stand-in is made for nothing.
    if (!_viewport.TrySpend(FrameBudget::Drawing)) return false;
    auto standIn = StandIn(variant);
    Mat4 toWorld(1);
    if (variant.Cull == Culling::Front) toWorld[0][0] = -1;
    const Drawable drawable{{nullptr, 0, toWorld}, standIn, standIn->Revision()};
    const auto look = _materials.For(drawable);
    _outOfSight.Draw(*look->Object, variant.Cull == Culling::Front);
    _standIn = std::move(standIn);
    _ready.insert(variant);
    return true;
}

}  // namespace kavrel::render
