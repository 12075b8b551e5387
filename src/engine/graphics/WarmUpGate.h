#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace kavrel {

/// Says whether the 3D warm-up draws the common kinds of material out of sight ahead of need, and each of them when.
/// A kind is counted by its place in the renderer's list of common kinds.
///
/// The graphics driver keeps what it compiles in a cache on disk that all of the machine's processes share. Where a
/// port has helper processes draw the common kinds first, on other cores, the app's warm-up draws each ahead of need
/// only once it is reported, and then finds its program in that cache rather than compiling it while the menu waits.
/// Where the driver keeps nothing, drawing ahead of need only moves the compiling into frames that the user sees: then
/// nothing is drawn ahead, and each kind is made when a scene first needs it.
///
/// The app owns it; the port's helpers feed it. Without them, as on a phone, it is open from the start.
class WarmUpGate {
public:
    /// What is known of a kind's program.
    enum class State {
        /// A helper is to draw it: it waits for that, needed or not.
        Awaited,
        /// A helper has drawn it: the driver's cache holds its programs as the driver compiled them, though not all
        /// that it makes of them in a later process. A scene that needs it need not wait any longer.
        MadeOnce,
        /// The driver's cache holds all that the app makes of it: it may be drawn ahead of need.
        Kept,
        /// No helper will draw it: a scene that needs it makes it, and nothing draws it ahead.
        MadeOnNeed,
    };

    explicit WarmUpGate(std::size_t kinds) : _states(kinds, State::Kept), _needed(kinds, false) {}

    /// Holds each kind back until a helper reports it, or until `Open` or `StopWaiting`.
    void Close();
    /// A first helper has drawn kind `index`. One out of range is ignored.
    void ReportDrawnOnce(std::size_t index);
    /// A helper has drawn kind `index`, and the driver's cache holds all that the app makes of it. One out of range is
    /// ignored.
    void Report(std::size_t index);
    /// No helper will draw kind `index`. One out of range is ignored.
    void GiveUp(std::size_t index);
    /// Every kind is in the driver's cache: each may be drawn ahead of need.
    void Open();
    /// No helper will report more: what none has drawn is made when a scene needs it, and never ahead of need, where
    /// it would only be compiled in frames that the user sees.
    void StopWaiting();
    /// From now on, nothing is drawn ahead of need, and what is needed is not held back.
    void WarmNothingAhead();

    /// A scene waits for kind `index`. Tells the listener, once for each kind, while it is held back.
    void Need(std::size_t index);
    /// Is told of each kind that a scene waits for while it is held back, so that a helper can draw it first.
    void OnNeed(std::function<void(std::size_t)> listener) { _onNeed = std::move(listener); }

    bool WarmsAhead() const { return _warmsAhead; }
    /// Whether it holds nothing back that a scene needs.
    bool IsOpen() const;
    /// Whether kind `index` may be drawn ahead of need.
    bool AllowsCommon(std::size_t index) const { return StateOf(index) == State::Kept; }
    /// Whether kind `index` may be drawn for a scene that needs it.
    bool AllowsNeeded(std::size_t index) const { return StateOf(index) != State::Awaited; }
    /// Whether the view's own first drawing, with its effects, may be drawn ahead of need: a helper draws it before any
    /// kind, so it is in the driver's cache once any kind is kept.
    bool AllowsView() const;
    /// Whether every kind has been reported drawn.
    bool AllReported() const;

private:
    /// One out of range is kept: it is no common kind.
    State StateOf(std::size_t index) const { return index < _states.size() ? _states[index] : State::Kept; }

    std::vector<State> _states;
    std::vector<bool> _needed;
    std::function<void(std::size_t)> _onNeed;
    bool _warmsAhead = true;
};

}  // namespace kavrel
