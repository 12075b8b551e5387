#pragma once

#include <QImage>
#include <QRect>

#include "engine/render/Snapshot.h"

namespace kavrel::render {

/// The outlines and their fill, to be laid over the scene. They follow what the outlined things cover on the screen,
/// so they suit a closed body, a heap of loose patches and a single quad alike.
struct OutlinePicture {
    explicit OutlinePicture(const Snapshot& snapshot);

    /// Null when nothing outlined is on the screen.
    QImage Image;
    /// Where it goes, from the screen's top left.
    QRect Area;
};

}  // namespace kavrel::render
