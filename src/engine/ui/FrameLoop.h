#pragma once

#include <chrono>
#include <functional>

#include <QQuickWindow>
#include <QTimer>

#include "engine/Engine.h"
#include "engine/ui/ClockAnimationDriver.h"

namespace kavrel {

struct FrameTiming {
    Seconds Interval{};  ///< from the end of the last frame to the end of this one
    Seconds Logic{};     ///< the frame's own work, without drawing
};

/// Runs the engine's frames in real time, at its target rate. The window is drawn at its place in the frame, and only
/// when something in it has changed. Needs Qt Quick's basic render loop.
class FrameLoop : public QObject {
public:
    /// `syncPicture` hands the scene to the 3D picture and says whether that changed.
    FrameLoop(Engine& engine, QQuickWindow& window, std::function<bool()> syncPicture);

    Signal<const FrameTiming&> FrameEnded;

private:
    using SteadyClock = std::chrono::steady_clock;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void RunFrame();
    void Draw();

    Engine& _engine;
    QQuickWindow& _window;
    std::function<bool()> _syncPicture;
    ClockAnimationDriver _animations{_engine};
    QTimer _timer;
    SteadyClock::time_point _lastStart = SteadyClock::now();
    SteadyClock::time_point _lastEnd = _lastStart;
    bool _windowChanged = false;
};

}  // namespace kavrel
