/*
 * Ties an anchor's life to its manager, which does the work with the device.
 */
#include "tracking/ARAnchor.h"

#include "tracking/ARAnchorManager.h"

namespace kavrel {

ARAnchor::ARAnchor(SceneObject& object, ARAnchorManager& manager, TrackableId plane)
    : Component(object), _manager(&manager), _plane(plane) {}

void ARAnchor::OnEnable() {
    // A valid id keeps a re-enabled anchor from registering twice; without one it tries again, at
    // the object's present pose.
    if (_manager && !_id.IsValid()) _manager->Register(*this);
}

void ARAnchor::OnDestroy() {
    if (_manager) _manager->Release(*this);
}

}  // namespace kavrel
