#pragma once

#include <QImage>
#include <QRgb>

#include "engine/SceneMath.h"

namespace kavrel::demo {

/// A seamless picture. One on a sanitary object has a name, under which it is served.
struct Pattern {
    const char* Name = "";
    /// Metres covered by one repeat.
    Vec2 Size;
    /// Paints the picture on the first call.
    const QImage& (*Image)();
};

/// How a surface looks, in terms that an object's material record, a room's scene and a preview can all express.
struct Finish {
    const char* Name = "";
    QRgb Colour = 0xffffff;
    float Glossiness = 0.3F;
    /// The app's ready-made material that stands for this one, if any.
    const char* Preset = "";
    bool IsMetal = false;
    bool Glows = false;
    float Transparency = 0;
    /// Takes the place of `Colour`.
    const Pattern* Picture = nullptr;
    /// Heights, white being high.
    const Pattern* Bumps = nullptr;

    /// Turns a shape's texture coordinates from metres into repeats.
    Vec2 Repeats(Vec2 metres) const {
        const Pattern* pattern = Picture ? Picture : Bumps;
        return pattern ? metres / pattern->Size : metres;
    }
};

/// Red, green and blue as amounts of light from 0 to 1.
inline Vec3 LinearColour(QRgb colour) {
    return glm::pow(Vec3(qRed(colour), qGreen(colour), qBlue(colour)) / 255.0F, Vec3(2.2F));
}

}  // namespace kavrel::demo
