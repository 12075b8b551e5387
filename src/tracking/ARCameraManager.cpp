/*
 * Wraps the backend's latest camera picture as a CpuImage, and gives none without a backend or
 * while the picture is null.
 */
#include "tracking/ARCameraManager.h"

namespace kavrel {

std::optional<CpuImage> ARCameraManager::TryAcquireLatestCpuImage() const {
    ITrackingBackend* backend = Session().Backend();
    if (!backend) return std::nullopt;
    QImage grey = backend->AcquireCpuImage();
    if (grey.isNull()) return std::nullopt;
    return CpuImage(std::move(grey));
}

}  // namespace kavrel
