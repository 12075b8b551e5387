#include "core/qr/OpenSceneForCode.h"

namespace kavrel {

Task<> OpenSceneForCode(Engine* engine, QString scene) {
    constexpr Seconds HandOverDelay{1};
    if (engine->ActiveSceneName() != scene) engine->LoadScene(scene);

    Clock& clock = engine->GetClock();
    const auto requestFrame = clock.FrameCount();
    co_await clock.Delay(HandOverDelay);
    // After a spell in the background a single frame may span the whole wait, and the scene opens only at its end.
    if (clock.FrameCount() == requestFrame + 1 && engine->ActiveSceneName() != scene) co_await clock.NextFrame();
}

}  // namespace kavrel
