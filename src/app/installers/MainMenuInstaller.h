#pragma once

#include "app/SharedInstaller.h"
#include "engine/ui/Screen.h"
#include "shell/camera/CameraUI.h"
#include "shell/menu/KvConnectStatusUI.h"
#include "shell/menu/TopMenuUI.h"
#include "shell/menu/WorkmodeUI.h"

namespace kavrel {

/// The scene "Main Menu": its screens, from the lowest to the uppermost.
class MainMenuInstaller {
public:
    MainMenuInstaller(Scene& scene, SharedInstaller& shared);

private:
    Screen<WorkmodeUI> _workmodes;
    Screen<TopMenuUI> _topMenu;
    Screen<KvConnectStatusUI> _status;
    Screen<CameraUI> _camera;
};

}  // namespace kavrel
