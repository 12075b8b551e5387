#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/ui/Screen.h"

namespace kavrel {

/// Shows above every screen, for as long as its object lives, that the debug mode is on.
class DebugIndicator : public Component {
public:
    static constexpr auto Resource = "DebugIndicator";

    /// Stores its template among the resources of the scene that lasts the whole run.
    static void AddTemplate(Engine& engine, const UiRoot& ui) {
        Scene& scene = engine.PersistentScene();
        scene.GetResources().AddTemplate(
            Resource, [&scene, &ui](SceneObject& object) { object.AddComponent<DebugIndicator>(scene, ui); });
    }

    DebugIndicator(SceneObject& object, Scene& scene, const UiRoot& ui)
        : Component(object), _mark(scene, ui, "Kavrel.Shell", "DebugMark", Order) {}

private:
    static constexpr int Order = 900;

    Screen<> _mark;
};

}  // namespace kavrel
