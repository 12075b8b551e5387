#pragma once

#include <gtest/gtest.h>

#include "simulator/tracking/SimulatedTracking.h"

namespace kavrel::simulator {

/// A running session in the default room, whose origin is neither on an axis of the room nor along one.
class TrackedRoom : public testing::Test {
protected:
    TrackedRoom() { Tracking.Start(); }

    const TrackingFrame& NextFrame(Seconds elapsed = Seconds(0.02)) {
        Time.Step(elapsed);
        return Tracking.Update(Handset.ScreenSize);
    }

    const TrackingFrame& Look(Vec3 from, Vec3 at) {
        Handset.Position = from;
        Handset.LookAt(at);
        return NextFrame();
    }

    Vec3 InRoom(Vec3 point) const { return Tracking.SessionOrigin() * point; }
    Vec3 InSession(Vec3 point) const { return Tracking.SessionOrigin().Inverse() * point; }

    Room Bathroom = Room::Default();
    Phone Handset{.Position = {1.7F, 1.3F, 0.8F}, .Yaw = 37, .Pitch = 10};
    Clock Time;
    SimulatedTracking Tracking{Bathroom, Handset, Time};
};

}  // namespace kavrel::simulator
