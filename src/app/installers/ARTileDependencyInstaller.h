/*
 * Holds what the tiling scene adds to the common AR base. The order of declaration is the order of
 * construction: floor detection, view manager, QR helper, receiver, then the screens.
 */
#pragma once

#include "app/SharedInstaller.h"
#include "app/installers/ARInstallerBase.h"
#include "app/installers/CatalogueInstaller.h"
#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "engine/ui/Screen.h"
#include "modes/tiling/download/ARTileQRUtil.h"
#include "modes/tiling/download/ARTileReceiver.h"
#include "modes/tiling/ui/ARTileLoadingUI.h"
#include "modes/tiling/ui/ARTileQRScanUI.h"
#include "modes/tiling/ui/ARTileUI.h"
#include "modes/tiling/ui/TileRotationUI.h"
#include "modes/tiling/views/ViewManager.h"

namespace kavrel {

/// The scene "AR Tiling".
class ARTileDependencyInstaller : public ARInstallerBase {
public:
    ARTileDependencyInstaller(Scene& scene, SharedInstaller& shared);

private:
    // Can use Rig here because base class members are constructed before those of the derived
    // class.
    ARWorldLowestHighestPlaneDetection _floorDetection{Rig.PlaneManager};
    // A reference to the component on the object "View manager", not owned here.
    ARTile::ViewManager& _viewManager;
    ARTile::ARTileQRUtil _qrUtil;
    ARTile::ARTileReceiver _receiver;
    Screen<ARTile::ARTileUI> _mainScreen;
    Screen<ARTile::TileRotationUI> _rotationPanel;
    Screen<ARTile::ARTileQRScanUI> _scanPanel;
    CatalogueInstaller _catalogue;
    Screen<ARTile::ARTileLoadingUI> _loadingScreen;
};

}  // namespace kavrel
