#include "app/SceneList.h"

namespace kavrel {

void RegisterScenes(Engine& engine, [[maybe_unused]] SharedInstaller& shared) {
    engine.RegisterScene("Main Menu", [](Scene&) { return nullptr; });

    engine.RegisterScene("AR Tiling", [](Scene&) { return nullptr; });

    engine.RegisterScene("AR Placement", [](Scene&) { return nullptr; });

    engine.RegisterScene("AR Plan", [](Scene&) { return nullptr; });

    engine.RegisterScene("AR Measure", [](Scene&) { return nullptr; });

    engine.RegisterScene("Help", [](Scene&) { return nullptr; });
    engine.RegisterScene("Egg", [](Scene&) { return nullptr; });
}

}  // namespace kavrel
