#pragma once

#include <QImage>

#include "demo/modelling/Model.h"

namespace kavrel::demo {

struct Shot {
    /// The camera's Euler angles; a yaw of 180 looks at a model's front.
    Vec3 Angles{};
    /// Where the backdrop that catches the shadow faces: up for a floor, forward for a wall.
    Vec3 Backdrop = Axis::Up;
    /// The share of the picture's side that the model fills.
    float Fill = 0.82F;
};

/// A square, anti-aliased picture of the model under soft light.
QImage Photograph(const Model& model, const Shot& shot, int side);

}  // namespace kavrel::demo
