#pragma once

#include "engine/ui/FrameLoop.h"
#include "simulator/SimulatedPhone.h"
#include "simulator/script/FrameStatistics.h"
#include "simulator/script/Hand.h"
#include "simulator/script/Script.h"
#include "simulator/window/SimulatorWindow.h"

namespace kavrel::simulator {

/// Plays a script on the running app, in real time and by the same events as a person. README.md lists the commands.
class ScriptRunner {
public:
    ScriptRunner(SimulatedPhone& phone, SimulatorWindow& window, Engine& engine, FrameLoop& loop);

    /// Throws an `Error` that names the line of a command that fails.
    Task<> Run(Script script);

private:
    Task<> Execute(ScriptLine line);
    Task<> Frames(int count);
    Task<> Pan(Vec3 target, Seconds duration);
    Task<> Scan();
    Task<> AwaitItem(QString name);
    /// Waits until the picture shows the whole scene, with nothing left waiting to be shown, and lets the next frame
    /// be drawn too.
    Task<> AwaitDrawn();
    /// The middle of an item, once it has stopped moving.
    Task<QPointF> Aim(QString name, int index);
    Json Texts(const QString& name) const;
    Json RoomBounds(const QString& objectName) const;
    void Screenshot(const QString& path) const;

    SimulatedPhone& _phone;
    SimulatorWindow& _window;
    Engine& _engine;
    Clock& _clock;
    Hand _hand;
    FrameStatistics _statistics;
};

}  // namespace kavrel::simulator
