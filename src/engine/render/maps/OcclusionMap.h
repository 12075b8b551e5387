#pragma once

#include "engine/render/Snapshot.h"
#include "engine/render/maps/Grid.h"

namespace kavrel::render {

/// Screen-space ambient occlusion: over the whole screen at a lower resolution, 0 in the open and 1 deep in a crease.
Grid MakeOcclusionMap(const Snapshot& snapshot);

}  // namespace kavrel::render
