#include "engine/render/quick3d/Readiness.h"

#include <algorithm>

#include <QStringList>

#include "platform/Log.h"

namespace kavrel::render {
namespace {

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

std::optional<Readiness::State> Readiness::StateOf(const ShaderVariant& kind) const {
    const auto found = _kinds.find(kind);
    if (found == _kinds.end()) return std::nullopt;
    return found->second;
}

bool Readiness::IsWarmedUp(const ShaderVariant& kind) const {
    const std::optional<State> state = StateOf(kind);
    // An empty state equals neither, so an unknown kind is not warmed up.
    return state == State::WarmedUp || state == State::Ready;
}

bool Readiness::IsHandedOver(const GpuImage& map) const {
    return _handedOver.contains(&map);
}

bool Readiness::AreHandedOver(const std::vector<GpuImage*>& maps) const {
    // True for no maps at all, so a look without maps waits for its kind alone.
    return std::ranges::all_of(maps, [this](const GpuImage* map) { return IsHandedOver(*map); });
}

bool Readiness::IsReady(const ShaderVariant& kind, const std::vector<GpuImage*>& maps) const {
    return StateOf(kind) == State::Ready && AreHandedOver(maps);
}

void Readiness::Request(const ShaderVariant& kind, bool first) {
    const std::optional<State> state = StateOf(kind);
    if (const auto queued = std::ranges::find(_queue, kind); queued != _queue.end()) {
        // Moves the one entry to the front and keeps the order of the rest: A, B, C with C asked
        // for becomes C, A, B.
        if (first) std::rotate(_queue.begin(), queued, queued + 1);
        return;
    }
    // One drawn alone ahead of need is queued to be drawn as the scene needs it.
    if (state && *state != State::DrawnAlone) return;
    // A kind drawn alone keeps that state while it is queued.
    if (!state) _kinds[kind] = State::Queued;
    if (first) {
        _queue.push_front(kind);
    } else {
        _queue.push_back(kind);
    }
    // A helper that is to draw it may draw it first.
    if (_gate) _gate->Need(kind);
    if (std::ranges::find(_common, kind) == _common.end()) {
        Log::Warning(
            QStringLiteral("A material of a kind that is not warmed up in advance: program %1, maps read as %2")
                .arg(kind.FragmentShader().fileName(), Describe(kind.Maps)));
    }
}

std::optional<ShaderVariant> Readiness::FirstQueued(const std::function<bool(const ShaderVariant&)>& passes) const {
    const auto found = std::ranges::find_if(_queue, passes);
    if (found == _queue.end()) return std::nullopt;
    return *found;
}

void Readiness::WarmedUp(const ShaderVariant& kind) {
    State& state = _kinds[kind];
    if (state == State::Ready) return;
    state = State::WarmedUp;
    std::erase(_queue, kind);
}

void Readiness::DrawnAlone(const ShaderVariant& kind) {
    // A new entry starts as Queued, the enum's first value, so a kind that nobody requested also
    // becomes DrawnAlone, without entering the queue.
    State& state = _kinds[kind];
    if (state == State::Queued) state = State::DrawnAlone;
}

void Readiness::LookDrawn(const ShaderVariant& kind) {
    _kinds[kind] = State::Ready;
    std::erase(_queue, kind);
}

void Readiness::HandedOver(const GpuImage& map) {
    _handedOver.insert(&map);
}

void Readiness::ForgetWhatIsReady() {
    std::erase_if(_kinds, [](const auto& entry) { return entry.second != State::Queued; });
    // Kinds drawn alone were erased above; those still in the queue must start over as Queued.
    for (const ShaderVariant& kind : _queue) _kinds[kind] = State::Queued;
    _handedOver.clear();
    // The view's own first drawing, with its effects, is made anew as well.
    _viewDrawnWith.reset();
}

}  // namespace kavrel::render
