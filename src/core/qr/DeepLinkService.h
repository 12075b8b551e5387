#pragma once

#include "core/events/IEventHub.h"
#include "core/qr/QRCodeSceneResolver.h"
#include "engine/Engine.h"
#include "platform/Task.h"
#include "platform/device/AppLifecycle.h"

namespace kavrel {

/// Opens the work mode for a link that launches or re-activates the app, and a second later hands it the link as an
/// `ExternalQrCodeDataReceivedEvent`. One for the whole run.
class DeepLinkService final : public Referable {
public:
    DeepLinkService(IEventHub& hub, QRCodeSceneResolver resolver, Engine& engine, AppLifecycle& lifecycle)
        : _hub(hub), _resolver(resolver), _engine(engine), _lifecycle(lifecycle) {}

    /// Starts listening, and handles the launch link. Call it after the first scene has been asked for, so that the
    /// link's scene wins.
    void Initialize();

private:
    Task<> HandleLink(QString link);

    IEventHub& _hub;
    QRCodeSceneResolver _resolver;
    Engine& _engine;
    AppLifecycle& _lifecycle;
    Connection _linkActivated;
};

}  // namespace kavrel
