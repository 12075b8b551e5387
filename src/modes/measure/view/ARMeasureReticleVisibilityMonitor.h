#pragma once

#include <vector>

#include "core/events/IEventHub.h"
#include "engine/graphics/Renderer.h"

namespace kavrel::ARMeasure {

/// Publishes `ARMeasureReticleVisibilityChangedEvent` when its object comes into the camera's view, and when it leaves
/// that view or is hidden. Add it after the object's renderers.
class ARMeasureReticleVisibilityMonitor : public Component {
public:
    ARMeasureReticleVisibilityMonitor(SceneObject& object, IEventHub& eventBus);

private:
    void BeforeRender() override;
    void OnDisable() override { Report(false); }
    void Report(bool visible);

    IEventHub& _eventBus;
    std::vector<Renderer*> _renderers;
    bool _visible = false;
};

}  // namespace kavrel::ARMeasure
