#include "tracking/ARManager.h"

#include "platform/Log.h"

namespace kavrel {

ARManager::ARManager(SceneObject& object, ARSessionOrigin& origin) : Component(object), _origin(origin) {
    // Connected for life, so that it keeps its turn among the managers; guarded, so that a fault in one of its
    // listeners does not cost the others their frame.
    _frameUpdated = Session().FrameUpdated.Connect([this](const TrackingFrame& frame) {
        if (IsActive()) Log::Guarded([&] { OnFrame(frame); });
    });
}

}  // namespace kavrel
