#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/quick3d/GpuImage.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel::render {

/// What one view has made ready: the one place that knows it, and the one request for it.
///
/// A kind of material (`ShaderVariant`) is asked for with `Request`, and waits in a queue until the warm-up draws a
/// stand-in of it out of sight (`WarmUp`), which has Quick 3D make its shaders and the driver compile its program. It
/// is ready once a look of its own has been drawn in the view, which makes the kind's pipeline there (`Readying`). A
/// map is ready once a frame has drawn with it, which hands its pixels to the graphics card. A look is ready when its
/// kind and all its maps are. All of it is lost with the window's graphics (`ForgetWhatIsReady`).
class Readiness {
public:
    enum class State {
        /// Asked for: the warm-up draws a stand-in of it on a coming frame.
        Queued,
        /// A blended kind whose stand-in has been drawn alone, as in a frame with nothing opaque in it, and is still to
        /// be drawn beside something opaque (`WarmUp`).
        DrawnAlone,
        /// A stand-in of it has been drawn, and its program is made; no look of its own has been drawn yet.
        WarmedUp,
        /// A look of its own has been drawn in this view: one shows without making anything.
        Ready,
    };

    /// None for a kind that nothing has asked for or made since the window's graphics were made.
    std::optional<State> StateOf(const ShaderVariant& kind) const;
    bool IsWarmedUp(const ShaderVariant& kind) const;
    bool IsHandedOver(const GpuImage& map) const;
    /// Whether all of a look's maps have been handed over.
    bool AreHandedOver(const std::vector<GpuImage*>& maps) const;
    /// Whether a look of that kind with those maps shows at once.
    bool IsReady(const ShaderVariant& kind, const std::vector<GpuImage*>& maps) const;

    /// Has the kind warmed up on a coming frame, before the common ones; with `first`, before any other that is
    /// queued. The gate is told of a common kind that a scene waits for, so that a helper can draw it first; a kind
    /// that is not common is logged.
    void Request(const ShaderVariant& kind, bool first = false);
    /// The first queued kind that `passes`, in their order.
    std::optional<ShaderVariant> FirstQueued(const std::function<bool(const ShaderVariant&)>& passes) const;
    bool HasQueued() const { return !_queue.empty(); }

    /// A stand-in of the kind has been drawn.
    void WarmedUp(const ShaderVariant& kind);
    /// A stand-in of the blended kind has been drawn alone; it stays queued if it was.
    void DrawnAlone(const ShaderVariant& kind);
    /// A look of its own of the kind has been drawn.
    void LookDrawn(const ShaderVariant& kind);
    /// A frame draws with the map.
    void HandedOver(const GpuImage& map);
    /// The map is gone.
    void Forget(const GpuImage& map) { _handedOver.erase(&map); }
    /// The smoothing of edges with which the view last drew itself, with its effects; none before its first drawing.
    std::optional<bool> ViewDrawnWith() const { return _viewDrawnWith; }
    void ViewDrawn(bool smoothEdges) { _viewDrawnWith = smoothEdges; }

    /// The window's graphics resources are made anew: nothing is ready, and what is queued stays so.
    void ForgetWhatIsReady();

    /// Makes each common kind ready only once `gate` lets it through, and none ahead of need where it says so; the
    /// gate must outlive this.
    void WaitFor(WarmUpGate& gate) { _gate = &gate; }
    /// None where no gate holds anything back.
    const WarmUpGate* Gate() const { return _gate; }

private:
    std::map<ShaderVariant, State> _kinds;
    /// The queued kinds, in the order in which they are to be warmed up.
    std::deque<ShaderVariant> _queue;
    std::set<const GpuImage*> _handedOver;
    std::optional<bool> _viewDrawnWith;
    /// Those whose kinds are warmed up in advance.
    std::vector<ShaderVariant> _common = CommonVariants();
    WarmUpGate* _gate = nullptr;
};

}  // namespace kavrel::render
