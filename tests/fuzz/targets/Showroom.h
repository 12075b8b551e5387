#pragma once

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"

namespace kavrel::test::fuzz {

/// A scene with a camera and lamps, for what a target builds.
struct Showroom {
    Showroom();

    /// Runs a frame with `object` outlined, and makes those parts of its picture that the processor draws.
    void Show(SceneObject& object);

    Clock Time;
    Engine Scenes{Time};
    Scene& Room;
    Camera& Eye;
};

}  // namespace kavrel::test::fuzz
