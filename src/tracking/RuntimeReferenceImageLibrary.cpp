/*
 * Checks a picture, converts it to 32-bit RGB on a worker and publishes it in a fresh copy of the
 * list.
 */
#include "tracking/RuntimeReferenceImageLibrary.h"

#include <cmath>

#include "platform/Errors.h"

namespace kavrel {

Task<> RuntimeReferenceImageLibrary::AddImage(QString name, QImage picture, float physicalWidth) {
    if (name.isEmpty() || picture.isNull() || !std::isfinite(physicalWidth) || physicalWidth <= 0) {
        throw ArgumentError("A reference image needs a name, a picture and a positive width.");
    }
    const WeakRef self(this);
    QImage prepared = co_await RunOnWorker([picture] { return picture.convertToFormat(QImage::Format_RGB32); });
    if (!self) co_return;

    // Copied after the wait, so that pictures added during the conversion are kept.
    auto images = std::make_shared<std::vector<ReferenceImage>>(*_images);
    images->push_back({std::move(name), std::move(prepared), physicalWidth});
    _images = std::move(images);
}

}  // namespace kavrel
