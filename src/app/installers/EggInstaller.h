/*
 * Creates the hidden scene's single screen and at once initialises it with the general settings
 * and the engine.
 */
#pragma once

#include "app/SharedInstaller.h"
#include "engine/ui/Screen.h"
#include "shell/debug/Egg.h"

namespace kavrel {

/// The hidden scene "Egg".
class EggInstaller {
public:
    EggInstaller(Scene& scene, SharedInstaller& shared) : _egg(scene, shared.Ui, "Kavrel.Shell", "EggScreen") {
        _egg->Init(shared.Settings.GeneralSettings, scene.GetEngine());
    }

private:
    Screen<Egg> _egg;
};

}  // namespace kavrel
