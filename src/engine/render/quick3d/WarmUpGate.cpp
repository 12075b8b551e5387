/*
 * Keeps one state for each common kind, all starting as `Kept`, and moves them on as reports come
 * in through `Tell` and `TellAll`. `Need` reports a kind to the listener only while it is
 * `Awaited`.
 */
#include "engine/render/quick3d/WarmUpGate.h"

#include <algorithm>

namespace kavrel::render {

WarmUpGate::WarmUpGate() {
    for (const ShaderVariant& kind : CommonVariants()) _states.emplace(kind, State::Kept);
}

WarmUpGate::State WarmUpGate::StateOf(const ShaderVariant& kind) const {
    const auto found = _states.find(kind);
    return found != _states.end() ? found->second : State::Kept;
}

void WarmUpGate::Tell(const ShaderVariant& kind, State state) {
    const auto found = _states.find(kind);
    // The order of the enumerators is the rule here: `std::max` lets a late `MadeOnce` leave a
    // `Kept` kind alone, but moves an `Awaited` one on.
    if (found != _states.end()) found->second = std::max(found->second, state);
}

void WarmUpGate::TellAll(State state) {
    for (auto& [kind, known] : _states) known = std::max(known, state);
}

void WarmUpGate::Close() {
    for (auto& [kind, state] : _states) state = State::Awaited;
    _needed.clear();
}

void WarmUpGate::WarmNothingAhead() {
    _warmsAhead = false;
    TellAll(State::MadeOnNeed);
}

void WarmUpGate::Need(const ShaderVariant& kind) {
    if (StateOf(kind) != State::Awaited || !_needed.insert(kind).second) return;
    if (_onNeed) _onNeed(kind);
}

bool WarmUpGate::Any(State state) const {
    return std::ranges::any_of(_states, [state](const auto& entry) { return entry.second == state; });
}

bool WarmUpGate::All(State state) const {
    return std::ranges::all_of(_states, [state](const auto& entry) { return entry.second == state; });
}

}  // namespace kavrel::render
