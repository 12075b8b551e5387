#pragma once

#include <cstddef>
#include <functional>

namespace kavrel {

namespace render {
class WarmUpGate;
}  // namespace render

/// The 3D warm-up's gate as a port's helper processes speak of it: each common kind of material by its number in the
/// list that their shares hold (`App::WarmUpShares`), as on their pipes. Here, and only here, a number becomes the
/// renderer's kind (`render::WarmUpGate`). A number out of range is ignored.
class WarmUpGateByNumber {
public:
    /// The gate must outlive this.
    explicit WarmUpGateByNumber(render::WarmUpGate& gate) : _gate(gate) {}

    /// How many common kinds there are.
    static std::size_t KindCount();

    /// Holds each kind back until a helper reports it, or until `Open` or `StopWaiting`.
    void Close();
    /// A helper's first graphics context has drawn kind `number`: a scene that needs it need not wait any longer.
    void Made(std::size_t number);
    /// The driver's cache holds all that the app makes of kind `number`: it may be drawn ahead of need.
    void Kept(std::size_t number);
    /// No helper will draw kind `number`: a scene that needs it makes it itself.
    void GiveUp(std::size_t number);
    /// Every kind is in the driver's cache.
    void Open();
    /// No helper will report more: what none has drawn is made when a scene needs it, and never ahead of need, where
    /// it would only be compiled in frames that the user sees.
    void StopWaiting();
    /// From now on, nothing is drawn ahead of need, and what is needed is not held back.
    void WarmNothingAhead();
    /// Is told of each kind that a scene waits for while it is held back, once, so that a helper can draw it first.
    void OnNeed(std::function<void(std::size_t)> listener);

    /// Whether it holds nothing back that a scene needs.
    bool IsOpen() const;
    /// Whether every kind is kept.
    bool AllKept() const;

private:
    render::WarmUpGate& _gate;
};

}  // namespace kavrel
