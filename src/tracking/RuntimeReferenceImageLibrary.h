#pragma once

#include <memory>
#include <vector>

#include "platform/Task.h"
#include "platform/WeakRef.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel {

/// The pictures to look for, gathered while the app runs. Shared by `shared_ptr`; the pictures go with it.
class RuntimeReferenceImageLibrary final : public Referable {
public:
    /// Prepares the picture on a worker and adds it. `physicalWidth` is that of the print, in metres. The task fails
    /// with an `ArgumentError` for an empty name, a null picture or a width that is not positive.
    Task<> AddImage(QString name, QImage picture, float physicalWidth);

    /// A snapshot: adding a picture makes a new one.
    const std::shared_ptr<const std::vector<ReferenceImage>>& Images() const { return _images; }

private:
    std::shared_ptr<const std::vector<ReferenceImage>> _images = std::make_shared<std::vector<ReferenceImage>>();
};

}  // namespace kavrel
