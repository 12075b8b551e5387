/*
 * Connects the demo services with the app's settings and the simulated room. The ports are worked
 * out in one place, for the settings asset and for the servers alike, so the two agree as long as
 * the environment does not change in between. Start then carries prefixes and the texture key from
 * the settings to the services, and the credential back.
 */
#include "DemoSetup.h"

namespace kavrel::DemoSetup {
namespace {

demo::DemoServices::Options OptionsWithPorts() {
    demo::DemoServices::Options options;
    // A variable that is unset or not a number reads as 0 and leaves the usual ports. With 5000,
    // the servers take 5000 and 5001.
    if (const int port = qEnvironmentVariableIntValue("KAVREL_DEMO_PORT"); port > 0) {
        options.Port = port;
        options.StagingPort = port + 1;
    }
    return options;
}

// The closing slash ends the port, so that a longer number beginning with the same digits is not
// replaced.
QByteArray Address(int port) {
    return "//127.0.0.1:" + QByteArray::number(port) + "/";
}

}  // namespace

QByteArray SettingsAsset() {
    const demo::DemoServices::Options usual;
    const demo::DemoServices::Options actual = OptionsWithPorts();
    return AppSettings::BuiltInAsset()
        .replace(Address(usual.Port), Address(actual.Port))
        .replace(Address(usual.StagingPort), Address(actual.StagingPort));
}

std::unique_ptr<demo::DemoServices> Start(AppSettings& settings, const AppPaths& paths) {
    demo::DemoServices::Options options = OptionsWithPorts();
    options.DataFolder = paths.PersistentData;
    options.TileQrPrefix = settings.GeneralSettings.ARTileQRCodePrefix;
    options.PlanQrPrefix = settings.GeneralSettings.ARPlanQRCodePrefix;
    options.SessionQrPrefix = settings.SessionService.SessionServiceQRCodePrefix;
    options.TextureKey = settings.GeometryDirectorySettings.TextureKey;
    auto services = std::make_unique<demo::DemoServices>(std::move(options));
    // The credential is new for each DemoServices, so whatever reads the settings before this line
    // gets one that the renderer does not know.
    settings.TileBackendSettings.Credentials = services->Credential();
    return services;
}

void HandOutPrints(const demo::DemoServices& services, simulator::Room& room, simulator::PictureTray& tray) {
    for (const auto& [name, card] :
         {std::pair("Tile code", services.TileCard()), std::pair("Project code", services.ProjectCard()),
          std::pair("Session code", services.SessionCard())}) {
        room.Hang(card.Image);
        tray.Add(name, card.Image, card.Width);
    }
    const demo::Print plan = services.TablePlan();
    room.Lay(plan.Image, plan.Width, room.TableTopCenter());
    tray.Add("Floor plan", plan.Image, plan.Width);
}

}  // namespace kavrel::DemoSetup
