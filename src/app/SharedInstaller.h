#pragma once

#include <functional>

#include "app/AppSettings.h"
#include "core/cache/TemporaryStorageCache.h"
#include "core/events/EventHub.h"
#include "core/logging/KvLog.h"
#include "core/plugin/NativeAndroidPluginBinding.h"
#include "core/qr/DeepLinkService.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "platform/Localization.h"
#include "platform/OnlineServices.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "session/service/SessionServiceIntegration.h"
#include "session/service/SessionServiceNetworkAdapter.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel {

/// The services that live for the whole run, made in the order they stand here. Each scene's installer is given this
/// and hands its members on one by one; nothing outside `app/` sees the whole.
struct SharedInstaller {
    SharedInstaller(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Engine& engine,
                    const UiRoot& ui);
    /// Closes the scenes and unwinds every task that still waits, while all that they may touch is still there.
    ~SharedInstaller();

    AppSettings& Settings;
    const Device& Phone;
    ITrackingBackend& Tracking;
    const UiRoot& Ui;

    KvLog::SettingsBinding LogSettings{Settings.GeneralSettings};

private:
    /// Runs its action where it stands among the members, after those above and before those below.
    struct Step {
        explicit Step(const std::function<void()>& action) { action(); }
    };

    // The picture's quality and the frame rate come before any service, and so does the start of the online services.
    Step _drawingSet;

public:
    OnlineServices UsageStatistics{Phone.Paths};

private:
    Step _usageStatisticsStarted{[this] { Spawn(UsageStatistics.Initialize("production")); }};

public:
    Localization Texts;
    HttpClient Http;
    SessionServiceNetworkAdapter SessionNetwork{Settings.SessionService, Settings.GeneralSettings, Http};
    SessionServiceIntegration SessionIntegration;
    EventProxy Proxy;
    EventHub Hub{Proxy};
    TemporaryStorageCache Cache{Phone.Paths};
    NativeAndroidPluginBinding NativePlugin{Phone.ActivityBridge};

private:
    Step _nativePluginStarted{[this] { NativePlugin.Init(); }};

public:
    QRCodeSceneResolver SceneResolver{Settings.GeneralSettings};
    DeepLinkService DeepLinks;

private:
    Engine& _engine;
    Connection _tick;
};

}  // namespace kavrel
