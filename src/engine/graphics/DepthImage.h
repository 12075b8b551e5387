#pragma once

#include <vector>

namespace kavrel {

/// How far the real world is behind each part of the screen.
struct DepthImage {
    int Width = 0;
    int Height = 0;
    /// Metres along the camera's forward axis, top row first.
    std::vector<float> Metres;
};

}  // namespace kavrel
