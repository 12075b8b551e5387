#pragma once

#include <vector>

#include <QImage>

#include "engine/SceneMath.h"

namespace kavrel::render {

/// A repeating picture at ever smaller sizes, so that the processor can read it from afar without fine lines breaking
/// up into dashes.
class MipChain {
public:
    MipChain() = default;
    explicit MipChain(const QImage& image);

    /// The mean linear colour of `area` around `uv`, both in texture coordinates. White without a picture.
    Vec3 At(Vec2 uv, float area) const;

private:
    std::vector<QImage> _levels;
};

}  // namespace kavrel::render
