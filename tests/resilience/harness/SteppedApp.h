#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QQmlEngine>
#include <QQuickWindow>

#include "app/SharedInstaller.h"
#include "engine/render/SceneView.h"
#include "engine/ui/ClockAnimationDriver.h"
#include "engine/ui/Display.h"
#include "resilience/harness/Backend.h"
#include "simulator/SimulatedPhone.h"
#include "simulator/script/Hand.h"

namespace kavrel::test {

/// Draws the camera's picture small, since that is most of a frame's work.
class CoarseTracking final : public simulator::SimulatedTracking {
public:
    using SimulatedTracking::SimulatedTracking;

    const TrackingFrame& Update(QSize screenSize) override { return SimulatedTracking::Update(screenSize / 8); }
};

/// The whole app on the simulated phone, in this process. Its frames are run by hand and draw nothing unless asked
/// to, so a minute of its time costs next to nothing. Requests and workers are real, and take real time.
class SteppedApp : private QObject {
    Clock _clock;

public:
    explicit SteppedApp(Backend& backend);
    ~SteppedApp() override;

    /// One frame, after whatever replies and workers' results have come in.
    void Step(Seconds elapsed = Seconds(0.02));
    /// Lets that much of the app's time pass, in a few long frames.
    void Pass(Seconds duration);
    /// Waits for real work, while the app's clock all but stands still. False when a minute was not enough.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    /// Needs a test program that has the X display.
    void Draw();

    /// Does what `gesture`, one of `Fingers`', does.
    void Perform(Task<> gesture);
    /// Waits for an item of that name, lets it come to rest, and gives its centre. Throws when none appears.
    QPointF Aim(const QString& name, std::size_t index = 0);
    /// Taps there, and lets the screens follow.
    void Click(const QString& name, std::size_t index = 0);
    /// Opens a scene afresh, also the one that is open.
    void Open(const QString& scene);
    void ScanRoom();
    void TurnPhone();

    bool Shows(const QString& name) const;
    /// The text of the first visible item of that name, if there is one.
    QString TextOf(const QString& name) const;
    /// How often a message has been published.
    template <class TMessage>
    int Count() {
        return _published[std::string(TMessage::TypeName)];
    }

    simulator::SimulatedPhone Phone;
    CoarseTracking Tracking{Phone.World, Phone.Body, _clock};
    QQuickWindow Window;
    simulator::Hand Fingers{Window, _clock};
    Engine Scenes{_clock};

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitWindow();

    std::map<std::string, int> _published;
    QQmlEngine _qml;
    Display _display{Scenes, *Window.contentItem()};
    UiRoot _ui{_qml, _display};
    SceneView _picture{Scenes, _qml, _display};
    SharedInstaller _shared;
    ClockAnimationDriver _animations{Scenes};
    Connection _tap;
};

}  // namespace kavrel::test
