/*
 * Wires the simulated camera, tracking, system, activity and link opener to one shared room and
 * phone body, then bundles them as the Device that the app is given.
 */
#pragma once

#include <QSize>

#include "platform/device/Device.h"
#include "simulator/camera/SimulatedCamera.h"
#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"
#include "simulator/system/DesktopLinkOpener.h"
#include "simulator/system/SimulatedActivity.h"
#include "simulator/system/SimulatedSystem.h"
#include "simulator/tracking/SimulatedTracking.h"

namespace kavrel::simulator {

/// A whole phone in its room: everything that stands behind the app's device interfaces.
struct SimulatedPhone {
    SimulatedPhone(Room room, QSize screenSize, const AppPaths& paths, const Clock& clock)
        : World(std::move(room)),
          Body{.ScreenSize = screenSize},
          Tracking(World, Body, clock),
          Interfaces{paths, System.Lifecycle, Camera, System, Activity, System, LinkOpener, System} {
        // The parts above are built before the body has its starting pose.
        Body.SetPose(World.StartPose());
    }

    // Members are built in this order: World and Body must precede Camera and Tracking, and System
    // must precede Activity.
    Room World;
    Phone Body;
    SimulatedCamera Camera{World, Body};
    SimulatedTracking Tracking;
    SimulatedSystem System;
    SimulatedActivity Activity{System};
    DesktopLinkOpener LinkOpener;
    Device Interfaces;
};

}  // namespace kavrel::simulator
