/*
 * Links scene objects to anchors on the device. Register lists an anchor once the device has given
 * it an id, OnFrame moves its object when the device's pose for it changes, and Release takes it
 * off both sides.
 */
#include "tracking/ARAnchorManager.h"

#include <algorithm>
#include <utility>

namespace kavrel {

ARAnchor* ARAnchorManager::AttachAnchor(const ARPlane& plane, const Pose& pose) {
    SceneObject& object = Origin().TrackablesParent().CreateChild("AR Anchor");
    // The pose must be set before the component is added, because Register makes the anchor from
    // the object's world pose.
    object.SetWorldPose(pose);
    auto& anchor = object.AddComponent<ARAnchor>(*this, plane.Id());
    if (anchor.Id().IsValid()) return &anchor;
    object.Destroy();
    return nullptr;
}

void ARAnchorManager::RemoveAnchor(ARAnchor& anchor) {
    // Releasing here frees the device's anchor at once; the later call from OnDestroy finds
    // nothing listed and returns.
    Release(anchor);
    anchor.Object().Destroy();
}

void ARAnchorManager::OnFrame(const TrackingFrame& frame) {
    for (ARAnchor* anchor : _anchors) {
        const auto state = std::ranges::find(frame.Anchors, anchor->_id, &AnchorState::Id);
        if (state == frame.Anchors.end()) {
            // The device has dropped this anchor. It is just marked here, since erasing inside the
            // loop would break the iteration.
            anchor->_id = {};
        } else if (std::exchange(anchor->_sessionPose, state->AnchorPose) != state->AnchorPose) {
            anchor->Object().SetWorldPose(Origin().ToWorld(state->AnchorPose));
        }
    }
    std::erase_if(_anchors, [](const ARAnchor* anchor) { return !anchor->_id.IsValid(); });
}

void ARAnchorManager::Register(ARAnchor& anchor) {
    ITrackingBackend* backend = Session().Backend();
    if (!backend) return;
    anchor._sessionPose = Origin().ToSession(anchor.Object().WorldPose());
    // A refusal becomes an invalid id, and the anchor stays off the list.
    anchor._id = backend->AddAnchor(anchor._sessionPose, anchor._plane).value_or(TrackableId());
    if (anchor._id.IsValid()) _anchors.push_back(&anchor);
}

void ARAnchorManager::Release(ARAnchor& anchor) {
    // An unlisted anchor has nothing to give back to the device, so repeated calls do nothing.
    if (std::erase(_anchors, &anchor) == 0) return;
    if (ITrackingBackend* backend = Session().Backend()) backend->RemoveAnchor(anchor._id);
    anchor._id = {};
}

}  // namespace kavrel
