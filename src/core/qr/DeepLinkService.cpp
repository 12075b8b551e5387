#include "core/qr/DeepLinkService.h"

#include "core/events/messages/Messages.h"

namespace kavrel {
namespace {

constexpr Seconds HandOverDelay{1};

}  // namespace

void DeepLinkService::Initialize() {
    _linkActivated = _lifecycle.LinkActivated.Connect([this](const QString& link) { Spawn(HandleLink(link)); });
    if (!_lifecycle.LaunchLink.trimmed().isEmpty()) Spawn(HandleLink(_lifecycle.LaunchLink));
}

Task<> DeepLinkService::HandleLink(QString link) {
    const QString scene = _resolver.ResolveScene(link);
    if (scene.isEmpty()) co_return;
    if (_engine.ActiveSceneName() != scene) _engine.LoadScene(scene);

    const WeakRef self(this);
    Clock& clock = _engine.GetClock();
    const auto requestFrame = clock.FrameCount();
    co_await clock.Delay(HandOverDelay);
    // After a spell in the background a single frame may span the whole wait, and the scene opens only at its end.
    if (clock.FrameCount() == requestFrame + 1 && self && _engine.ActiveSceneName() != scene)
        co_await clock.NextFrame();
    if (self) _hub.Publish(ExternalQrCodeDataReceivedEvent(this, link));
}

}  // namespace kavrel
