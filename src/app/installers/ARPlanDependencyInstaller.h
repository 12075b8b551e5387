#pragma once

#include <optional>

#include "app/SharedInstaller.h"
#include "app/installers/ARInstallerBase.h"
#include "app/installers/CatalogueInstaller.h"
#include "engine/ui/Screen.h"
#include "modes/plan/anchoring/KavrelARImageAnchor.h"
#include "modes/plan/anchoring/KavrelARVirtualPlaneAnchor.h"
#include "modes/plan/loading/ARPlanQRUtil.h"
#include "modes/plan/loading/ARPlanReceiver.h"
#include "modes/plan/ui/ARPlanLoadingUI.h"
#include "modes/plan/ui/ARPlanUI.h"

namespace kavrel {

/// The scene "AR Plan". One unit of its world is a real centimetre.
class ARPlanDependencyInstaller : public ARInstallerBase {
public:
    ARPlanDependencyInstaller(Scene& scene, SharedInstaller& shared);

private:
    ARPlan::KavrelARImageAnchor _imageAnchor;
    ARPlan::KavrelARVirtualPlaneAnchor _planeAnchor;
    ARPlan::ARPlanQRUtil _qrUtil;
    ARPlan::ARProjectDataLoader::Services _loaderServices;
    ARPlan::ARPlanProjectDownloader _downloader;

    // From the lowest to the uppermost.
    Screen<ARPlan::ARPlanUI> _mainScreen;
    Screen<ARPlan::ARPlanQRScanUI> _scanPanel;
    CatalogueInstaller _catalogue;
    Screen<ARPlan::ARPlanLoadingUI> _loadingScreen;

    /// Made last: the main screen must have hidden for a link before the receiver answers it.
    std::optional<ARPlan::ARPlanReceiver> _receiver;
};

}  // namespace kavrel
