#pragma once

#include <vector>

#include <QImage>

#include "engine/graphics/DepthImage.h"
#include "simulator/camera/ProjectedFace.h"
#include "simulator/room/Room.h"

namespace kavrel::simulator {

/// All that one view shows of the room, drawn on the CPU. Use it before the room or the held print changes.
class Exposure {
public:
    /// `held`, if any, is shown as if it were one of the room's prints.
    Exposure(const Room& room, const View& view, const Print* held = nullptr);

    QImage Picture() const;
    DepthImage Depth() const;

private:
    QSize _size;
    /// Back to front, as far as can be told without cutting them: an outline blends only with what is already there.
    std::vector<ProjectedFace> _faces;
};

}  // namespace kavrel::simulator
