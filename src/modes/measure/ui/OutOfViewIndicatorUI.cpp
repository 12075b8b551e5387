#include "modes/measure/ui/OutOfViewIndicatorUI.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/measure/room/ARRoomHelper.h"

namespace kavrel::ARMeasure {

void OutOfViewIndicatorUI::Init(IEventHub& eventBus, const ARRoom& room, const Camera& camera) {
    _subscriptions.Add<ARMeasureReticleVisibilityChangedEvent>(eventBus, [this, &room, &camera](const auto& message) {
        _reticleIsLost = !message.Content;
        Refresh(room, camera);
    });
    _subscriptions.Add<ARMeasureReticlePositionChangedEvent>(
        eventBus, [this](const auto& message) { _reticlePosition = message.Content.Position; });
    _beforeRender = camera.GetEngine().BeforeRender.Connect([this, &room, &camera] { Refresh(room, camera); });
}

void OutOfViewIndicatorUI::Refresh(const ARRoom& room, const Camera& camera) {
    // Asked in every frame, because the room can be closed or reopened by a button while the reticle is away.
    const bool shown = _reticleIsLost && !ARRoomHelper::IsRoomClosed(room);
    OutOfViewIndicatorContainer->setVisible(shown);
    if (!shown) return;

    const Vec3 pixel = camera.WorldToScreenPoint(_reticlePosition);
    const QSize screen = camera.GetEngine().ScreenSize;
    Vec2 toCentre = 0.5F - Vec2(pixel) / Vec2(screen.width(), screen.height());
    // The projection mirrors what is behind the camera about the screen's centre.
    if (pixel.z < 0) toCentre = -toCentre;
    ArrowParent->setRotation(glm::degrees(std::atan2(toCentre.x, toCentre.y)));
}

}  // namespace kavrel::ARMeasure
