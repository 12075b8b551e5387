/*
 * Resolves a link to a scene, opens that scene and then publishes the link; a link that matches no
 * scene is dropped silently.
 */
#include "core/qr/DeepLinkService.h"

#include "core/events/messages/Messages.h"
#include "core/qr/OpenSceneForCode.h"

namespace kavrel {

void DeepLinkService::Initialize() {
    _linkActivated = _lifecycle.LinkActivated.Connect([this](const QString& link) { Spawn(HandleLink(link)); });
    if (!_lifecycle.LaunchLink.trimmed().isEmpty()) Spawn(HandleLink(_lifecycle.LaunchLink));
}

// Takes the link by value, because it is still needed after the wait, when the signal's argument
// may be gone.
Task<> DeepLinkService::HandleLink(QString link) {
    const QString scene = _resolver.ResolveScene(link);
    if (scene.isEmpty()) co_return;
    const WeakRef self(this);
    co_await OpenSceneForCode(&_engine, scene);
    if (self) _hub.Publish(ExternalQrCodeDataReceivedEvent(this, link));
}

}  // namespace kavrel
