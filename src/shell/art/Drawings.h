#pragma once

#include "shell/art/Sketch.h"

/// The picture of each work mode, at each of its three steps, 0 to 2.
namespace kavrel::Drawings {

void Tiling(Sketch& sketch, int step);
void Placement(Sketch& sketch, int step);
void Plan(Sketch& sketch, int step);
void Measuring(Sketch& sketch, int step);

}  // namespace kavrel::Drawings
