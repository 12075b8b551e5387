/*
 * Translates between kind numbers and the renderer's shader variants, in both directions, and
 * leaves all state to the gate it refers to. Reports go in through Tell, and needs come back out
 * through the listener given to OnNeed.
 */
#include "app/WarmUpGateByNumber.h"

#include <algorithm>
#include <vector>

#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel {
namespace {

using render::ShaderVariant;
using State = render::WarmUpGate::State;

// Built once, on first use, so a number means the same kind for the whole run.
const std::vector<ShaderVariant>& Kinds() {
    static const std::vector<ShaderVariant> kinds = render::CommonVariants();
    return kinds;
}

void Tell(render::WarmUpGate& gate, std::size_t number, State state) {
    if (number < Kinds().size()) gate.Tell(Kinds()[number], state);
}

}  // namespace

std::size_t WarmUpGateByNumber::KindCount() {
    return Kinds().size();
}

void WarmUpGateByNumber::Close() {
    _gate.Close();
}

void WarmUpGateByNumber::Made(std::size_t number) {
    Tell(_gate, number, State::MadeOnce);
}

void WarmUpGateByNumber::Kept(std::size_t number) {
    Tell(_gate, number, State::Kept);
}

void WarmUpGateByNumber::GiveUp(std::size_t number) {
    Tell(_gate, number, State::MadeOnNeed);
}

void WarmUpGateByNumber::Open() {
    _gate.TellAll(State::Kept);
}

void WarmUpGateByNumber::StopWaiting() {
    _gate.TellAll(State::MadeOnNeed);
}

void WarmUpGateByNumber::WarmNothingAhead() {
    _gate.WarmNothingAhead();
}

void WarmUpGateByNumber::OnNeed(std::function<void(std::size_t)> listener) {
    // An empty listener is passed on as empty. Wrapped in the lambda below, it would look set and
    // throw when called.
    if (!listener) {
        _gate.OnNeed({});
        return;
    }
    _gate.OnNeed([listener = std::move(listener)](const ShaderVariant& kind) {
        const auto found = std::ranges::find(Kinds(), kind);
        // The distance from the start is the number: the third kind gives 2. A kind outside the
        // list is not reported.
        if (found != Kinds().end()) listener(static_cast<std::size_t>(found - Kinds().begin()));
    });
}

bool WarmUpGateByNumber::IsOpen() const {
    // Kinds given up on count as open here, though not in AllKept.
    return !_gate.Any(State::Awaited);
}

bool WarmUpGateByNumber::AllKept() const {
    return _gate.All(State::Kept);
}

}  // namespace kavrel
