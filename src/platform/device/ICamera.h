#pragma once

#include <memory>

#include <QImage>
#include <QSize>

namespace kavrel {

/// A running camera, outside any AR session. Destroying it stops the camera.
class ICameraStream {
public:
    virtual ~ICameraStream() = default;

    /// The newest picture, top row first; null until the first arrives. Its `cacheKey` changes with its content.
    virtual QImage Picture() = 0;
    /// Degrees by which the picture must be turned clockwise to stand upright on the screen.
    virtual int VideoRotationAngle() const = 0;
    virtual bool VideoVerticallyMirrored() const = 0;
};

class ICamera {
public:
    virtual ~ICamera() = default;

    /// Starts the camera, focusing by itself, in the mode nearest to `requestedSize`.
    virtual std::unique_ptr<ICameraStream> Start(QSize requestedSize) = 0;
};

}  // namespace kavrel
