#pragma once

#include <memory>

#include <QQuickItem>
#include <QString>
#include <QStringList>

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

    /// Has helper processes draw the 3D warm-up off screen first, so that the graphics driver's compiles are paid
    /// there, on cores of their own, and kept in its cache on disk. Each runs `executable` with `WarmUpHelperOption`
    /// and the number of its share; without helpers the app warms up by itself. Once they have all drawn their share,
    /// later starts of the same build run none.
    void StartWarmUpHelpers(const QString& executable);

    /// The internal option that makes the executable such a helper, which `RunWarmUpHelper` runs.
    static const char* const WarmUpHelperOption;
    /// Takes the arguments that follow that option. Needs a `QGuiApplication`; returns the exit code.
    static int RunWarmUpHelper(const QStringList& arguments);

    Engine& GetEngine() const;
    FrameLoop& GetFrameLoop() const;

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace kavrel
