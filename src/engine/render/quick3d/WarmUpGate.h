#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/render/quick3d/ShaderVariant.h"

namespace kavrel::render {

/// Says whether the 3D warm-up draws the common kinds of material (`CommonVariants`) out of sight ahead of need, and
/// each of them when, by what is known of the graphics driver's program for each kind.
///
/// The graphics driver keeps what it compiles in a cache on disk that all of the machine's processes share. Where a
/// port has helper processes draw the common kinds first, on other cores, the app's warm-up draws each ahead of need
/// only once the driver's cache holds all that the app makes of it, and then finds its program there rather than
/// compiling it while the menu waits. Where the driver keeps nothing, drawing ahead of need only moves the compiling
/// into frames that the user sees: then nothing is drawn ahead, and each kind is made when a scene first needs it.
///
/// The app owns it; a port's helpers feed it. Without them, as on a phone, it is open from the start.
class WarmUpGate {
public:
    /// What is known of a kind's program. Each state is further on than those above it, and a kind's state only goes
    /// on, until `Close`.
    enum class State {
        /// A helper is to draw it: it waits for that, needed or not.
        Awaited,
        /// No helper will draw it: a scene that needs it makes it, and nothing draws it ahead.
        MadeOnNeed,
        /// A helper has drawn it: the driver's cache holds its programs as the driver compiled them, though not all
        /// that it makes of them in a later process. A scene that needs it need not wait any longer.
        MadeOnce,
        /// The driver's cache holds all that the app makes of it: it may be drawn ahead of need.
        Kept,
    };

    /// Open, with every common kind kept.
    WarmUpGate();

    /// A kind that is not common is kept: nothing holds it back.
    State StateOf(const ShaderVariant& kind) const;
    /// Moves the kind on to `state`, unless it is further on already. A kind that is not common is ignored.
    void Tell(const ShaderVariant& kind, State state);
    /// Moves every kind on to `state`, unless it is further on already: `Kept` opens the gate, `MadeOnNeed` stops it
    /// waiting for helpers.
    void TellAll(State state);
    /// Holds each kind back until it is told otherwise.
    void Close();
    /// From now on, nothing is drawn ahead of need, and what is needed is not held back.
    void WarmNothingAhead();

    /// A scene waits for the kind. Tells the listener, once for each kind, while it is held back.
    void Need(const ShaderVariant& kind);
    /// Is told of each kind that a scene waits for while it is held back, so that a helper can draw it first.
    void OnNeed(std::function<void(const ShaderVariant&)> listener) { _onNeed = std::move(listener); }

    bool WarmsAhead() const { return _warmsAhead; }
    /// Whether any kind is in that state.
    bool Any(State state) const;
    /// Whether every kind is in that state.
    bool All(State state) const;

private:
    std::map<ShaderVariant, State> _states;
    std::set<ShaderVariant> _needed;
    std::function<void(const ShaderVariant&)> _onNeed;
    bool _warmsAhead = true;
};

}  // namespace kavrel::render
