#pragma once

#include <memory>

#include <QQuickItem>

#include "engine/Engine.h"
#include "engine/ui/FrameLoop.h"
#include "platform/device/Device.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel {

class AppSettings;

/// The whole app. It runs from the application's event loop for as long as this object lives.
///
/// A port makes one from its device, its tracking service and an item of its window, which the app fills. All of
/// them must outlive it.
class App {
public:
    /// Applies the override file to `settings` first, and throws `SettingsError` when that cannot be done.
    App(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Clock& clock, QQuickItem& screen);
    ~App();

    Engine& GetEngine() const;
    FrameLoop& GetFrameLoop() const;

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace kavrel
