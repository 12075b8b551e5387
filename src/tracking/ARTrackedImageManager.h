#pragma once

#include <memory>

#include "tracking/ARTrackableManager.h"
#include "tracking/ARTrackedImage.h"
#include "tracking/RuntimeReferenceImageLibrary.h"

namespace kavrel {

using ARTrackedImagesChangedEventArgs = TrackableChanges<ARTrackedImage>;

/// Keeps an object with an `ARTrackedImage` for each picture of its library that the camera has found.
///
///     auto library = std::make_shared<RuntimeReferenceImageLibrary>();
///     co_await library->AddImage(name, picture, width);
///     manager.SetReferenceLibrary(library);
class ARTrackedImageManager : public ARTrackableManager<ARTrackedImage, ImageState> {
public:
    ARTrackedImageManager(SceneObject& object, ARSessionOrigin& origin)
        : ARTrackableManager(object, origin, "AR Tracked Image") {}

    bool SupportsMutableLibrary() const { return Session().Capabilities().MutableImageLibrary; }

    /// Null detaches the library. The images of the last one are reported as removed.
    void SetReferenceLibrary(std::shared_ptr<RuntimeReferenceImageLibrary> library);

    /// An image that is in view is reported as updated in every frame.
    Signal<const ARTrackedImagesChangedEventArgs&> TrackedImagesChanged;

private:
    void OnFrame(const TrackingFrame& frame) override;
    void Request() override;

    std::shared_ptr<RuntimeReferenceImageLibrary> _library;
};

}  // namespace kavrel
