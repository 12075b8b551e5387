#pragma once

#include <vector>

#include "tracking/ARAnchor.h"
#include "tracking/ARManager.h"
#include "tracking/ARPlane.h"

namespace kavrel {

/// Keeps the scene's `ARAnchor`s in step with the device's anchors.
class ARAnchorManager : public ARManager {
public:
    using ARManager::ARManager;

    /// A new object at a world pose, anchored to `plane`. Null when the device cannot make the anchor.
    ARAnchor* AttachAnchor(const ARPlane& plane, const Pose& pose);
    /// Gives up the anchor now. Its object is destroyed at the end of the frame, with all that is below it then.
    void RemoveAnchor(ARAnchor& anchor);

    const std::vector<ARAnchor*>& Trackables() const { return _anchors; }

private:
    friend class ARAnchor;

    void OnFrame(const TrackingFrame& frame) override;
    void Register(ARAnchor& anchor);
    void Release(ARAnchor& anchor);

    std::vector<ARAnchor*> _anchors;
};

}  // namespace kavrel
