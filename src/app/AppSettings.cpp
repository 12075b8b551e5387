/*
 * Ties each settings record to one shared set of overrides, through which two JSON sources are
 * then applied: the asset during construction and the user's file when LoadSettingsOverrides is
 * called. Since the file comes second, its values win over the asset's and over those set in
 * between.
 */
#include "app/AppSettings.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {

QByteArray AppSettings::BuiltInAsset() {
    return Files::Read(":/assets/settings.json");
}

// Every record is bound before the asset is applied. A record added to the class needs its own
// line here, or neither source can reach it.
AppSettings::AppSettings(const QByteArray& asset) {
    _overrides.Bind(GeneralSettings);
    _overrides.Bind(SessionService);
    _overrides.Bind(SessionServiceIntegration);
    _overrides.Bind(QRScanSettings);
    _overrides.Bind(ARImageTrackingSettings);
    _overrides.Bind(ARPlanLoaderSettings);
    _overrides.Bind(TileViewSettings);
    _overrides.Bind(TressolaItemInfoSettings);
    _overrides.Bind(TileBackendSettings);
    _overrides.Bind(TilingSettings);
    _overrides.Bind(TileDirectorySettings);
    _overrides.Bind(GroutDirectorySettings);
    _overrides.Bind(ARPlanDirectorySettings);
    _overrides.Bind(EdgeDetectionSettings);
    _overrides.Bind(MeasureReticleSettings);
    _overrides.Bind(GeometryDirectorySettings);
    _overrides.Bind(PlaceViewSettings);
    _overrides.Bind(RecentProvidersSettings);
    _overrides.Bind(MeasureViewSettings);

    _overrides.Apply(asset, "The settings asset");
}

void AppSettings::LoadSettingsOverrides(const AppPaths& paths) {
    const QString path = paths.PersistentData + "/cfg/settings.json";
    Log::Development("Loading application configuration overrides from: " + path);
    _overrides.ApplyFile(path);
}

}  // namespace kavrel
