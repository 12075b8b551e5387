#pragma once

#include "tracking/ARSessionOrigin.h"

namespace kavrel {

/// Base of the components that each follow one side of the session. While one is disabled it hears no frames, and
/// the device is spared that work.
class ARManager : public Component {
public:
    ARManager(SceneObject& object, ARSessionOrigin& origin);

    ARSessionOrigin& Origin() const { return _origin; }
    ARSession& Session() const { return _origin.Session(); }

protected:
    virtual void OnFrame(const TrackingFrame& frame) = 0;
    /// Writes this manager's wishes into `Session().Requested`. Called whenever `IsActive` has changed.
    virtual void Request() {}

private:
    void OnEnable() final { Request(); }
    void OnDisable() final { Request(); }

    ARSessionOrigin& _origin;
    Connection _frameUpdated;
};

}  // namespace kavrel
