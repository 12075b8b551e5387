/*
 * Creates the help scene's single screen and initialises it with the engine and the phone's link
 * opener.
 */
#pragma once

#include "app/SharedInstaller.h"
#include "engine/ui/Screen.h"
#include "shell/help/HelpUI.h"

namespace kavrel {

/// The scene "Help".
class HelpInstaller {
public:
    HelpInstaller(Scene& scene, SharedInstaller& shared) : _help(scene, shared.Ui, "Kavrel.Shell", "HelpScreen") {
        _help->Init(scene.GetEngine(), shared.Phone.LinkOpener);
    }

private:
    Screen<HelpUI> _help;
};

}  // namespace kavrel
