#pragma once

#include <QImage>

#include "demo/rooms/RoomLayout.h"

namespace kavrel::demo {

/// The room's floor plan on its sheet of paper, true to the project's scale and paper offset.
QImage DrawPlan(const RoomLayout& layout, float pixelsPerCentimetre);

}  // namespace kavrel::demo
