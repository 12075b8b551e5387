/*
 * Checks before each render whether an active renderer of the object is in the main camera's view,
 * and publishes the answer when it changes. Without a main camera the object counts as out of
 * view.
 */
#include "modes/measure/view/ARMeasureReticleVisibilityMonitor.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "modes/measure/MeasureMessages.h"

namespace kavrel::ARMeasure {

ARMeasureReticleVisibilityMonitor::ARMeasureReticleVisibilityMonitor(SceneObject& object, IEventHub& eventBus)
    : Component(object), _eventBus(eventBus), _renderers(object.GetComponentsInChildren<Renderer>(Inactive::Include)) {}

void ARMeasureReticleVisibilityMonitor::BeforeRender() {
    const Camera* camera = GetEngine().MainCamera();
    Report(camera && std::ranges::any_of(_renderers, [camera](const Renderer* renderer) {
               return renderer->IsActive() && camera->IsInView(renderer->WorldBounds());
           }));
}

void ARMeasureReticleVisibilityMonitor::Report(bool visible) {
    // exchange stores the new state and returns the old one. As _visible starts false, a first
    // report of false stays silent.
    if (std::exchange(_visible, visible) == visible) return;
    _eventBus.Publish(ARMeasureReticleVisibilityChangedEvent(this, visible));
}

}  // namespace kavrel::ARMeasure
