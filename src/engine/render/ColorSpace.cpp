#include "engine/render/ColorSpace.h"

#include <algorithm>

namespace kavrel::render {
namespace {

constexpr float Gamma = 2.2F;

/// Planck's law at the wavelengths of red, green and blue, without its constant factors.
Vec3 Planck(float kelvin) {
    const Vec3 micrometres(0.61F, 0.55F, 0.465F);
    return 1.0F / (glm::exp(14388.0F / (micrometres * kelvin)) - 1.0F);
}

}  // namespace

Vec3 ToLinear(const Color& color) {
    return glm::pow(glm::max(Vec3(color.r, color.g, color.b), 0.0F), Vec3(Gamma));
}

QRgb ToPixel(Vec3 linear) {
    const Vec3 encoded = glm::pow(glm::clamp(linear, 0.0F, 1.0F), Vec3(1 / Gamma)) * 255.0F;
    return qRgb(qRound(encoded.r), qRound(encoded.g), qRound(encoded.b));
}

Vec3 BlackBodyColor(float kelvin) {
    const Vec3 tint = Planck(std::clamp(kelvin, 1000.0F, 20000.0F)) / Planck(6500);
    return tint / std::max({tint.r, tint.g, tint.b});
}

}  // namespace kavrel::render
