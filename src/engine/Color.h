#pragma once

#include <QColor>

namespace kavrel {

/// A colour as it is authored: sRGB, each channel 0 to 1, alpha not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color From(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channels outside 0 to 1 are clamped.
    QColor ToQColor() const {
        const auto clamp = [](float channel) { return qBound(0.0F, channel, 1.0F); };
        return QColor::fromRgbF(clamp(r), clamp(g), clamp(b), clamp(a));
    }

    bool operator==(const Color&) const = default;
};

}  // namespace kavrel
