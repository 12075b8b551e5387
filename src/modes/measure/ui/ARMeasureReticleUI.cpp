/*
 * Places the reticle's labels on the screen and fills them from events, which `Init` subscribes
 * to.
 */
#include "modes/measure/ui/ARMeasureReticleUI.h"

#include <cmath>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/ui/Tween.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/measure/room/LengthText.h"

namespace kavrel::ARMeasure {

void ARMeasureReticleUI::Init(IEventHub& eventBus, const Camera& camera) {
    _subscriptions.Add<ARMeasureReticleStateChangedEvent>(
        eventBus, [this](const auto& message) { ReticleUIContainerObject->setVisible(message.Content); });
    _subscriptions.Add<ARMeasureReticleValuesChangedEvent>(
        eventBus, [this](const auto& message) { ShowValues(message.Content); });
    // The camera is captured by reference and must outlive the subscription.
    _subscriptions.Add<ARMeasureReticlePositionChangedEvent>(eventBus, [this, &camera](const auto& message) {
        // Screen y counts from the bottom, an item's y from the top: at a height of 800, 300.4
        // becomes 500. A tip whose z is not positive leaves the container where it was.
        const Vec3 tip = camera.WorldToScreenPoint(message.Content.TipPosition);
        // On whole pixels the text stays sharp.
        if (tip.z > 0) ReticleUIContainerObject->setPosition({std::round(tip.x), std::round(height() - tip.y)});
    });
}

void ARMeasureReticleUI::ShowValues(const ARMeasureReticleValues& values) {
    LengthText->setProperty("text", CentimetresText(values.Distance));
    AngleText->setProperty("text", QString::number(values.Angle) + "°");
    // Stores the new state and compares the old one, so the tweens start only when the angle
    // appears or disappears, not with each new value.
    if (std::exchange(_angleDisplayState, values.DisplayAngle) == values.DisplayAngle) return;
    AngleText->setVisible(values.DisplayAngle);
    for (Tween* tween : ReticleUIContainerObject->findChildren<Tween*>(Qt::FindDirectChildrenOnly)) {
        values.DisplayAngle ? tween->Restart() : tween->PlayBackwards();
    }
}

}  // namespace kavrel::ARMeasure
