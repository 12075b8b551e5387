/*
 * Starts the demo services and derives from them the settings that an app under test runs with.
 * The services come first, because the asset's addresses are rewritten to the ports they got and
 * the credential is read from them.
 */
#include "resilience/harness/Backend.h"

#include <QDir>

namespace kavrel::test {
namespace {

/// Of the pictures that the services draw, which is most of their work.
constexpr int SmallSide = 32;

QByteArray AssetFor(const demo::DemoServices& services) {
    // The closing slash is part of the pattern, so that a port never matches the beginning of a
    // longer one, as 80 would in 8080.
    const auto address = [](int port) { return "//127.0.0.1:" + QByteArray::number(port) + "/"; };
    const demo::DemoServices::Options usual;
    return AppSettings::BuiltInAsset()
        .replace(address(usual.Port), address(services.Port()))
        .replace(address(usual.StagingPort), address(services.StagingPort()));
}

}  // namespace

Backend::Backend()
    : Services({.Port = 0,
                .StagingPort = 0,
                .DataFolder = Paths.PersistentData,
                .TextureKey = AppSettings().GeometryDirectorySettings.TextureKey,
                .TileTextureSide = SmallSide,
                .SessionAge = [this] { return SessionAge.load(); }}),
      Settings(AssetFor(Services)) {
    Settings.TileBackendSettings.Credentials = Services.Credential();
    Settings.TileDirectorySettings.PreviewSideSize = SmallSide;
    Settings.GroutDirectorySettings.PreviewSideSize = SmallSide;
    Settings.GeometryDirectorySettings.PreviewSideSize = SmallSide;
}

void Backend::EmptyCache() const {
    QDir(Paths.TemporaryCache + "/cache").removeRecursively();
}

}  // namespace kavrel::test
