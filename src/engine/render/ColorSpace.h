#pragma once

#include "engine/Color.h"
#include "engine/SceneMath.h"

/// Light is added up in linear RGB. Here as in the shaders, sRGB is taken to be a plain gamma curve.
namespace kavrel::render {

Vec3 ToLinear(const Color& color);
/// Opaque; what is brighter than white is clipped.
QRgb ToPixel(Vec3 linear);
/// The linear tint of a light of that temperature, white at about 6,500 K. Its brightest channel is 1.
Vec3 BlackBodyColor(float kelvin);

}  // namespace kavrel::render
