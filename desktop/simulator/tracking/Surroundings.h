#pragma once

#include <QImage>

#include "simulator/room/Room.h"
#include "tracking/TrackingTypes.h"

namespace kavrel::simulator {

/// The room all around `center`, twice as wide as high: its forward axis in the middle, its right to the right.
QImage DrawPanorama(const Room& room, const Pose& center, int height);

/// The room's light, with directions in the session's frame. The brightness is left to `AverageBrightness`.
LightEstimate EstimateLight(const Room& room, const Pose& sessionOrigin);

/// From 0 to 1.
float AverageBrightness(const QImage& picture);

}  // namespace kavrel::simulator
