/*
 * Holds what the placement scene adds to the common AR base: floor detection, catalogue, geometry
 * download, view and screens.
 */
#pragma once

#include "app/installers/ARInstallerBase.h"
#include "app/installers/CatalogueInstaller.h"
#include "core/ar/ARWorldLowestHighestPlaneDetection.h"
#include "engine/ui/Screen.h"
#include "modes/placement/download/ARPlaceGeometryDownloader.h"
#include "modes/placement/download/ARPlaceReceiver.h"
#include "modes/placement/ui/ARPlaceScreens.h"
#include "modes/placement/view/ARPlaceView.h"

namespace kavrel {

/// The scene "AR Placement".
class ARPlaceDependencyInstaller : public ARInstallerBase {
public:
    ARPlaceDependencyInstaller(Scene& scene, SharedInstaller& shared);

private:
    // Declared before _view, which is constructed with it; likewise _downloader has to precede
    // _receiver.
    ARWorldLowestHighestPlaneDetection _planeDetection;
    CatalogueInstaller _catalogue;
    ARPlace::ARPlaceGeometryDownloader _downloader;
    ARPlace::ARPlaceReceiver _receiver;
    // Refers to the component on the scene object "ARPlaceView"; the installer doesn't own it.
    ARPlace::ARPlaceView& _view;
    Screen<ARPlace::ARPlaceScreens> _screens;
};

}  // namespace kavrel
