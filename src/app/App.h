#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QQuickItem>

#include "engine/Engine.h"
#include "engine/graphics/WarmUpGate.h"
#include "engine/ui/FrameLoop.h"
#include "platform/device/Device.h"
#include "tracking/ITrackingBackend.h"

class QQmlEngine;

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

    /// Says when the 3D warm-up draws the common kinds of material ahead of need, and whether at all. A port whose
    /// helper processes draw them first feeds it; without, the app warms up by itself.
    WarmUpGate& GetWarmUpGate() const;
    /// Whether the 3D picture smooths edges, which such helpers must do alike.
    bool SmoothsEdges() const;

    /// The common kinds of material shared out among at most `helpers`, as places in the list that the gate counts.
    static std::vector<std::vector<std::size_t>> WarmUpShares(std::size_t helpers);
    /// Changes whenever the common kinds or their shaders do.
    static QByteArray WarmUpKindsKey();
    /// A helper's drawing of one share in `content`, the sized item of a window that shows nowhere, which `draw` draws
    /// whenever it must. `drawn` is told of each kind of the share once it is drawn; `wanted`, asked once a frame,
    /// names kinds to draw first. Needs a `QGuiApplication`; returns whether all of the share was drawn.
    static bool DrawWarmUpOffscreen(QQmlEngine& qml, QQuickItem& content, const std::vector<std::size_t>& share,
                                    bool smoothEdges, const std::function<void()>& draw,
                                    const std::function<void(std::size_t)>& drawn,
                                    const std::function<std::vector<std::size_t>()>& wanted);

    Engine& GetEngine() const;
    FrameLoop& GetFrameLoop() const;

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace kavrel
