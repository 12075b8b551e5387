#include "tracking/ARTrackedImageManager.h"

namespace kavrel {

void ARTrackedImageManager::SetReferenceLibrary(std::shared_ptr<RuntimeReferenceImageLibrary> library) {
    _library = std::move(library);
    Request();
}

void ARTrackedImageManager::OnFrame(const TrackingFrame& frame) {
    // The library may have grown since it was handed over.
    Request();
    const ARTrackedImagesChangedEventArgs changes = Synchronize(frame.Images);
    if (!IsEmpty(changes)) TrackedImagesChanged.Raise(changes);
}

void ARTrackedImageManager::Request() {
    Session().Requested.Images = IsActive() && _library ? _library->Images() : nullptr;
}

}  // namespace kavrel
