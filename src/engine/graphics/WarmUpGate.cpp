/*
 * Keeps one state for each kind, which the reports move on and the queries read. A kept kind stays
 * so until `Close`, and `GiveUp` and `StopWaiting` touch only awaited ones, so a late or repeated
 * report takes nothing back.
 */
#include "engine/graphics/WarmUpGate.h"

#include <algorithm>

namespace kavrel {

void WarmUpGate::Close() {
    std::ranges::fill(_states, State::Awaited);
    // Forgets earlier needs, so that the listener is told of them again.
    _needed.assign(_needed.size(), false);
}

void WarmUpGate::ReportDrawnOnce(std::size_t index) {
    if (index < _states.size() && _states[index] != State::Kept) _states[index] = State::MadeOnce;
}

void WarmUpGate::Report(std::size_t index) {
    if (index < _states.size()) _states[index] = State::Kept;
}

void WarmUpGate::GiveUp(std::size_t index) {
    if (index < _states.size() && _states[index] == State::Awaited) _states[index] = State::MadeOnNeed;
}

void WarmUpGate::Open() {
    std::ranges::fill(_states, State::Kept);
}

void WarmUpGate::StopWaiting() {
    std::ranges::replace(_states, State::Awaited, State::MadeOnNeed);
}

void WarmUpGate::WarmNothingAhead() {
    _warmsAhead = false;
    StopWaiting();
}

void WarmUpGate::Need(std::size_t index) {
    // An index out of range counts as kept and returns here, before `_needed` is read. The mark is
    // set before the listener runs, so a listener that calls back is not told twice.
    if (AllowsNeeded(index) || _needed[index]) return;
    _needed[index] = true;
    if (_onNeed) _onNeed(index);
}

bool WarmUpGate::IsOpen() const {
    return std::ranges::find(_states, State::Awaited) == _states.end();
}

bool WarmUpGate::AllowsView() const {
    return std::ranges::find(_states, State::Kept) != _states.end();
}

bool WarmUpGate::AllReported() const {
    return std::ranges::all_of(_states, [](State state) { return state == State::Kept; });
}

}  // namespace kavrel
