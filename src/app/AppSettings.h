#pragma once

#include <QByteArray>

#include "catalogue/providers/ARPlaceDirectoryBrowserProvider.h"
#include "catalogue/providers/GroutDirectoryBrowserProvider.h"
#include "catalogue/providers/RecentProviderSettings.h"
#include "catalogue/providers/TileDirectoryBrowserProvider.h"
#include "core/qr/ARQRProvider.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/SettingsOverrides.h"
#include "modes/measure/MeasureSettings.h"
#include "modes/placement/view/ARPlaceView.h"
#include "modes/plan/anchoring/KavrelARImageAnchor.h"
#include "modes/plan/loading/ARPlanDirectoryBrowserProvider.h"
#include "modes/plan/loading/ARProjectDataLoader.h"
#include "modes/tiling/model/DefaultTilingSettings.h"
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "modes/tiling/views/TileView.h"
#include "platform/AppPaths.h"
#include "session/service/SessionServiceIntegration.h"
#include "session/service/SessionServiceNetworkAdapter.h"

namespace kavrel {

/// Every settings record of the app. Components keep references to them, so a change is seen by all at once.
///
/// A value comes from the record's default, then the settings asset, then the override file. Whoever starts the app
/// may set values between the last two.
class AppSettings {
public:
    /// The content of assets/settings.json, which has the form of the override file.
    static QByteArray BuiltInAsset();

    explicit AppSettings(const QByteArray& asset = BuiltInAsset());
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    /// Applies cfg/settings.json, if there is one. Throws `SettingsError` for one that is malformed or has a bad value.
    void LoadSettingsOverrides(const AppPaths& paths);

    kavrel::GeneralSettings GeneralSettings;
    SessionServiceNetworkAdapter::Settings SessionService;
    kavrel::SessionServiceIntegration::Settings SessionServiceIntegration;
    ARQRProvider::Settings QRScanSettings;
    ARPlan::KavrelARImageAnchor::Settings ARImageTrackingSettings;
    ARPlan::ARProjectDataLoader::Settings ARPlanLoaderSettings;
    ARTile::TileView::Settings TileViewSettings;
    ARTile::TressolaItemInfoProvider::Settings TressolaItemInfoSettings;
    ARTile::KavrelTileRendererTileTextureProvider::Settings TileBackendSettings;
    ARTile::DefaultTilingSettings TilingSettings;
    TileDirectoryBrowserProvider::Settings TileDirectorySettings;
    GroutDirectoryBrowserProvider::Settings GroutDirectorySettings;
    ARPlan::ARPlanDirectoryBrowserProvider::Settings ARPlanDirectorySettings;
    ARMeasure::AREdgeDetectionSettings EdgeDetectionSettings;
    ARMeasure::ARMeasureReticleSettings MeasureReticleSettings;
    ARPlaceDirectoryBrowserProvider::Settings GeometryDirectorySettings;
    ARPlace::ARPlaceView::Settings PlaceViewSettings;
    RecentProviderSettings RecentProvidersSettings;
    ARMeasure::ARMeasureViewSettings MeasureViewSettings;

private:
    SettingsOverrides _overrides;
};

}  // namespace kavrel
