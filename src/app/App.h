#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QQuickItem>

#include "app/WarmUpGateByNumber.h"
#include "engine/Engine.h"
#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "engine/ui/FrameLoop.h"
#include "platform/device/Device.h"
#include "tracking/ITrackingBackend.h"

class QQmlEngine;

namespace kavrel {

class AppSettings;

/// The common kinds of material that one helper process draws, by their numbers.
using WarmUpShare = render::WarmUpShare;
/// What a helper's drawing of its share does besides drawing.
using WarmUpShareDrawing = render::WarmUpShareDrawing;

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
    /// helper processes draw them first feeds it, by the kinds' numbers; without, the app warms up by itself.
    WarmUpGateByNumber& GetWarmUpGate() const;
    /// Whether the 3D picture smooths edges, which such helpers must do alike.
    bool SmoothsEdges() const;

    /// The common kinds of material shared out among at most `helpers`, by the numbers that the gate knows them by.
    static std::vector<WarmUpShare> WarmUpShares(std::size_t helpers);
    /// Changes whenever the common kinds or their shaders do.
    static QByteArray WarmUpKindsKey();
    /// A helper's drawing of one share in `content`, the sized item of a window that shows nowhere. Needs a
    /// `QGuiApplication`; returns whether all of the share was drawn.
    static bool DrawWarmUpOffscreen(QQmlEngine& qml, QQuickItem& content, const WarmUpShare& share, bool smoothEdges,
                                    const WarmUpShareDrawing& drawing);

    Engine& GetEngine() const;
    FrameLoop& GetFrameLoop() const;

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace kavrel
