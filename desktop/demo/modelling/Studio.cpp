/*
 * Renders a model in software. Photograph fits a parallel camera around it, draws it from each
 * lamp for the shadows, and exposes the camera twice to learn which surface point each pixel
 * shows. Only then are colours worked out: a pixel takes its solid sample or the backdrop, has any
 * glass mixed over it, and is converted from linear light to screen values. Both exposures share
 * the camera's depth buffer, so the opaque pieces must come first to hide the glass behind them.
 */
#include "demo/modelling/Studio.h"

#include <algorithm>
#include <cmath>

#include "demo/modelling/DepthView.h"

namespace kavrel::demo {
namespace {

constexpr int LampCount = 40;
constexpr int ShadowSide = 256;
constexpr QRgb BackdropColour = 0xc3d0ce;

/// The point of a model that a pixel shows.
struct Sample {
    const Finish* Look = nullptr;
    Vec3 Position{};
    Vec3 Normal{};
    Vec2 Uv{};
};

DepthView Frame(const Model& model, const Shot& shot, int side) {
    const Pose turned{{}, Euler(shot.Angles)};
    Model seen;
    // Boxed in the camera's own axes, so that width and height are those of the picture. A model
    // 0.4 m wide and 0.6 m high at a Fill of 0.82 gets a span of 0.6 / 0.82 = 0.73 m.
    seen.Add(model, turned.Inverse());
    const Bounds box = seen.Box();
    return {{turned * box.Center(), turned.Rotation}, std::max(box.Size().x, box.Size().y) / shot.Fill, side};
}

/// A dome of lamps before the backdrop, leaning over the camera's left shoulder. Each casts its own hard shadow.
std::vector<DepthView> HangLamps(const Model& model, const Shot& shot) {
    const Bounds box = model.Box();
    const Vec3 shoulder = Euler(shot.Angles) * Vec3(-0.6F, 0.6F, -0.6F);
    const Quat dome = LookRotation(shoulder + shot.Backdrop * 0.7F, Axis::Right);
    std::vector<DepthView> lamps;
    for (int i = 0; i < LampCount; ++i) {
        // The root spreads the lamps evenly over a disc, whose area grows with the square of its
        // radius, and the turn of 137.5 degrees keeps them from lining up. The spread runs from
        // 0.10 for the first lamp to 0.89 for the last.
        const float spread = 0.9F * std::sqrt((static_cast<float>(i) + 0.5F) / LampCount);
        const Vec3 toLamp = dome * AngleAxis(137.5F * static_cast<float>(i), Axis::Forward) *
                            Vec3(spread, 0, std::sqrt(1 - spread * spread));
        // With the box's diagonal as span, the whole model fits the lamp's map from any direction.
        DepthView& lamp =
            lamps.emplace_back(Pose{box.Center(), LookRotation(-toLamp)}, glm::length(box.Size()), ShadowSide);
        for (const Model::Piece& piece : model.Pieces) {
            if (piece.Look->Transparency == 0) lamp.Draw(piece.Surface, [](auto&&...) {});
        }
    }
    return lamps;
}

class Lighting {
public:
    Lighting(const Model& model, const Shot& shot) : _lamps(HangLamps(model, shot)) {
        for (const DepthView& lamp : _lamps) _directions.push_back(-lamp.Forward());
    }

    /// The light that reaches a surface, and what would reach it without shadows.
    std::pair<float, float> At(Vec3 position, Vec3 normal) const {
        // Lifted by 1.6 map pixels, or a surface would shade itself through the coarse depths.
        // With a diagonal of 1 m that is about 6 mm.
        const Vec3 lifted = position + normal * (_lamps.front().PixelSize() * 1.6F);
        float lit = 0;
        float open = 0;
        for (size_t i = 0; i < _lamps.size(); ++i) {
            const float facing = glm::dot(normal, _directions[i]) / LampCount;
            if (facing <= 0) continue;
            open += facing;
            if (_lamps[i].Sees(lifted)) lit += facing;
        }
        return {lit, open};
    }

private:
    std::vector<DepthView> _lamps;
    std::vector<Vec3> _directions;
};

/// What a polished surface mirrors: a bright ceiling, a dark horizon, and soft boxes standing around.
float Surroundings(Vec3 direction) {
    // Three bright lobes per turn. As 3 is a whole number, the jump of atan2 from pi to -pi leaves
    // no seam.
    const float boxes = glm::smoothstep(-0.3F, 0.5F, std::sin(3 * std::atan2(direction.x, direction.z) + 0.4F));
    const float ceiling = glm::smoothstep(0.2F, 0.7F, direction.y);
    const float floor = glm::smoothstep(0.3F, 0.9F, -direction.y);
    return glm::mix(glm::mix(0.08F + 0.95F * boxes, 0.35F, floor), 1.0F, ceiling);
}

QRgb Lookup(const Pattern& pattern, Vec2 metres) {
    const QImage& image = pattern.Image();
    const glm::ivec2 at(glm::fract(metres / pattern.Size) * Vec2(image.width(), image.height()));
    // For a tiny negative value fract can round to exactly 1; the remainder then wraps to pixel 0.
    return image.pixel(at.x % image.width(), at.y % image.height());
}

/// Lets bright colours near white gradually, so that white ceramics keep their form.
Vec3 SoftenHighlights(Vec3 colour) {
    constexpr float Knee = 0.6F;
    // A channel of 1.0 comes out as 0.6 + 0.4 * tanh(1) = 0.90, and 0.6 or less stays as it is.
    return glm::min(colour, Knee) + (1 - Knee) * glm::tanh(glm::max(colour - Knee, 0.0F) / (1 - Knee));
}

Vec3 Shade(const Sample& sample, Vec3 view, const Lighting& lighting) {
    const Finish& finish = *sample.Look;
    Vec3 colour = LinearColour(finish.Picture ? Lookup(*finish.Picture, sample.Uv) : finish.Colour);
    if (finish.Glows) return colour;
    if (finish.Bumps) colour *= 0.7F + 0.6F * static_cast<float>(qGray(Lookup(*finish.Bumps, sample.Uv))) / 255;

    if (finish.Glossiness == 1) {
        // A parallel projection would show a flat mirror in one tone, so it gets a slanting gleam instead.
        return colour * (0.76F + 0.2F * std::sin(glm::dot(sample.Position, Vec3(7, 4.5F, 7))));
    }
    const float mirrored = Surroundings(glm::reflect(view, sample.Normal));
    const float light = 0.3F + 1.5F * lighting.At(sample.Position, sample.Normal).first;
    // Metal tints what it mirrors: a Glossiness of 0.9 takes 0.2 of the light and 0.8 of the
    // reflection.
    if (finish.IsMetal) return colour * glm::mix(mirrored, std::min(light, 1.0F), 1.1F - finish.Glossiness);
    const float grazing = std::pow(1 - std::clamp(-glm::dot(view, sample.Normal), 0.0F, 1.0F), 4.0F);
    const float sheen = finish.Glossiness * finish.Glossiness * (0.09F + 0.3F * grazing);
    return glm::mix(SoftenHighlights(colour * light), Vec3(mirrored), sheen);
}

/// Draws the opaque or the transparent pieces, and says what each pixel shows of them.
std::vector<Sample> Expose(DepthView& camera, const Model& model, bool transparent) {
    // A null Look marks a pixel where nothing was drawn.
    std::vector<Sample> samples(static_cast<size_t>(camera.Side()) * camera.Side());
    for (const Model::Piece& piece : model.Pieces) {
        if ((piece.Look->Transparency > 0) != transparent) continue;
        const Shape& shape = piece.Surface;
        camera.Draw(shape, [&](size_t pixel, const std::uint32_t* corners, Vec3 weights) {
            const auto blend = [&](const auto& values) {
                return values[corners[0]] * weights.x + values[corners[1]] * weights.y + values[corners[2]] * weights.z;
            };
            samples[pixel] = {piece.Look, blend(shape.Positions), Normalized(blend(shape.Normals)), blend(shape.Uvs)};
        });
    }
    return samples;
}

}  // namespace

QImage Photograph(const Model& model, const Shot& shot, int side) {
    // Twice the size for smoothing, but at most 768 unless the side itself is larger: 256 gives
    // 512, 500 gives 768, and 1000 stays 1000.
    const int fine = std::clamp(side * 2, side, std::max(side, 768));
    DepthView camera = Frame(model, shot, fine);
    const Lighting lighting(model, shot);
    const std::vector<Sample> solid = Expose(camera, model, false);
    const std::vector<Sample> glass = Expose(camera, model, true);
    const Vec3 view = camera.Forward();
    // The backdrop runs through this corner: at the lowest y for a floor, at the smallest z for a
    // wall that faces forward.
    const Vec3 onBackdrop = model.Box().Min;

    const auto backdrop = [&](Vec2 pixel) {
        const Vec3 start = camera.Unproject(pixel);
        const float distance = glm::dot(onBackdrop - start, shot.Backdrop) / glm::dot(view, shot.Backdrop);
        const auto [lit, open] = lighting.At(start + view * distance, shot.Backdrop);
        // Dividing by the open light keeps the unshadowed backdrop at its own colour; full shadow
        // leaves 0.3 of it.
        return LinearColour(BackdropColour) * (0.3F + 0.7F * lit / open);
    };

    QImage image(fine, fine, QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (size_t i = 0; i < solid.size(); ++i) {
        const size_t row = i / fine;
        Vec3 colour = solid[i].Look ? Shade(solid[i], view, lighting) : backdrop(Vec2(i % fine, row) + 0.5F);
        // A Transparency of 0.8 lets 0.8 of the colour behind through.
        if (glass[i].Look) colour = glm::mix(Shade(glass[i], view, lighting), colour, glass[i].Look->Transparency);
        const glm::ivec3 shown(glm::pow(glm::clamp(colour, 0.0F, 1.0F), Vec3(1 / 2.2F)) * 255.0F + 0.5F);
        pixels[i] = qRgb(shown.r, shown.g, shown.b);
    }
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kavrel::demo
