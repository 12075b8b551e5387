#pragma once

#include <functional>

#include <QColor>
#include <QImage>

#include "simulator/room/RoomLayout.h"

namespace kavrel::simulator {

/// Paints a surface of the given size in metres, as it looks in full light. Safe on any thread.
using Finish = std::function<QImage(Vec2 size)>;

namespace Finishes {

Finish Plain(QColor color);
/// With the grain along the longer side.
Finish Wood(QColor color);
Finish Screed();
Finish Ceiling();
/// Plaster, and plasterboard where the layout has it.
Finish WallLining(const RoomLayout& layout, Wall wall);
Finish DoorLeaf();
/// The frame, and the garden behind the glass.
Finish WindowPane();

}  // namespace Finishes
}  // namespace kavrel::simulator
