/*
 * Pairs each scene's name with the installer that builds it, all of them given the same shared
 * services.
 */
#include "app/SceneList.h"

#include "app/installers/ARMeasureDependencyInstaller.h"
#include "app/installers/ARPlaceDependencyInstaller.h"
#include "app/installers/ARPlanDependencyInstaller.h"
#include "app/installers/ARTileDependencyInstaller.h"
#include "app/installers/EggInstaller.h"
#include "app/installers/HelpInstaller.h"
#include "app/installers/MainMenuInstaller.h"
#include "core/SceneNames.h"

namespace kavrel {

// The indices count from 0 in the order of these calls: the main menu is 0, tiling 1, AR Placement
// 2 and Egg 6. A new scene belongs at the end, since one put in earlier would shift every index
// after it.
void RegisterScenes(Engine& engine, SharedInstaller& shared) {
    engine.RegisterScene(SceneNames::MainMenu, InstallerOf<MainMenuInstaller>(shared));
    engine.RegisterScene(SceneNames::Tiling, InstallerOf<ARTileDependencyInstaller>(shared));
    engine.RegisterScene("AR Placement", InstallerOf<ARPlaceDependencyInstaller>(shared));
    engine.RegisterScene(SceneNames::Plan, InstallerOf<ARPlanDependencyInstaller>(shared));
    engine.RegisterScene("AR Measure", InstallerOf<ARMeasureDependencyInstaller>(shared));
    engine.RegisterScene("Help", InstallerOf<HelpInstaller>(shared));
    engine.RegisterScene("Egg", InstallerOf<EggInstaller>(shared));
}

}  // namespace kavrel
