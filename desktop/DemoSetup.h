#pragma once

#include <memory>

#include <QByteArray>

#include "app/AppSettings.h"
#include "demo/DemoServices.h"
#include "simulator/room/Room.h"
#include "simulator/window/PictureTray.h"

/// Joins the demo services to the app and to the simulated room.
///
/// The services listen on the ports that the settings asset names. The environment variable KAVREL_DEMO_PORT moves
/// them, to that port and the next, so that several apps can run side by side.
namespace kavrel::DemoSetup {

/// The settings asset, pointing at the ports in use.
QByteArray SettingsAsset();

/// Starts the services to match `settings`, and puts their credential into it.
std::unique_ptr<demo::DemoServices> Start(AppSettings& settings, const AppPaths& paths);

/// Hangs the three codes on the wall, lays the plan on the table, and puts copies of all four at hand.
void HandOutPrints(const demo::DemoServices& services, simulator::Room& room, simulator::PictureTray& tray);

}  // namespace kavrel::DemoSetup
