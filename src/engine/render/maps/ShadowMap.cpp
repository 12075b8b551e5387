#include "engine/render/maps/ShadowMap.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Surface.h"
#include "engine/render/maps/DepthBuffer.h"

namespace kavrel::render {
namespace {

/// Finer texels than this, in metres, would make a small thing's shadow harder than indoor shadows are.
constexpr float FinestTexel = 0.014F;
constexpr int SmallestSize = 64;
/// A cube face sees a little more than its quarter turn, so that blurring makes no seams. As in Shadows.inc.
constexpr float FaceCoverage = 0.9F;
/// In metres. What is closer to a point light is its own fitting.
constexpr float LampClearance = 0.1F;

/// No map is a power of two in size: a graphics driver may compile the shaders again for one that is.
int LargestSize(ShadowResolution resolution) {
    return resolution == ShadowResolution::Low ? 250 : resolution == ShadowResolution::Medium ? 380 : 760;
}

int BlurRadius(const Lamp& lamp) {
    return lamp.Shadows == LightShadows::Soft ? 4 : 1;
}

/// Draws the casters and writes their blurred moments into one square of the map.
template <class ToDepth>
void AddView(ShadowMap& map, const ShadowScene& scene, const Mat4& projection, QRect square, const ToDepth& toDepth) {
    DepthBuffer buffer(square.size(), projection);
    for (const Shape& caster : scene.Casters) buffer.Draw(caster);

    Grid depths = buffer.Nearness();
    for (float& value : depths.Values) value = value > 0 ? std::min(toDepth(value), 1.0F) : 1;
    Grid squares = depths;
    for (float& value : squares.Values) value *= value;
    depths.Blur(BlurRadius(scene.Source));
    squares.Blur(BlurRadius(scene.Source));

    map.Moments.resize(static_cast<std::size_t>(map.Size.width()) * static_cast<std::size_t>(map.Size.height()));
    for (int y = 0; y < square.height(); ++y) {
        const auto row = map.Moments.begin() + std::ptrdiff_t{square.y() + y} * map.Size.width() + square.x();
        for (int x = 0; x < square.width(); ++x) row[x] = {depths.At(x, y), squares.At(x, y), 0, 0};
    }
}

void DrawDirectional(ShadowMap& map, const ShadowScene& scene) {
    const Mat4 toLight = glm::mat4_cast(glm::inverse(LookRotation(scene.Source.Vector)));
    const auto boundsOf = [&](const Shape& shape) {
        return shape.Geometry->GetBounds().Transformed(toLight * shape.ToWorld);
    };
    Bounds bounds = boundsOf(scene.Casters.front());
    for (const Shape& caster : scene.Casters) bounds.Encapsulate(boundsOf(caster));

    const float extent = std::max({bounds.Size().x, bounds.Size().y, 1e-4F});
    const auto largest = static_cast<float>(LargestSize(scene.Source.Resolution));
    const int inner =
        static_cast<int>(std::clamp(extent / (FinestTexel * scene.WorldScale), float{SmallestSize}, largest));
    // The border stays empty, so that everything beside the map is lit.
    const int size = (inner + 2 * (BlurRadius(scene.Source) + 2)) | 1;
    map.Size = {size, size};
    map.TexelSize = extent / static_cast<float>(inner);

    const Vec3 box(Vec2(map.TexelSize * static_cast<float>(size)), bounds.Size().z + extent / 2);
    const Mat4 identity(1);
    map.Projection = glm::translate(glm::scale(identity, 1.0F / box), box / 2.0F - bounds.Center()) * toLight;
    const Mat4 toBuffer = glm::scale(glm::translate(identity, Vec3(-1, -1, 1)), Vec3(2, 2, -1));
    AddView(map, scene, toBuffer * map.Projection, {0, 0, size, size}, [](float nearness) { return 1 - nearness; });
}

void DrawPoint(ShadowMap& map, const ShadowScene& scene) {
    const Lamp& lamp = scene.Source;
    const int size = LargestSize(lamp.Resolution);
    map.Size = {3 * size, 2 * size};
    map.TexelSize = 2 / (FaceCoverage * static_cast<float>(size));
    const float nearClip = std::min(LampClearance * scene.WorldScale, lamp.Range / 20);
    for (int index = 0; index < 6; ++index) {
        const CubeFace face(index);
        const Mat4 projection = DepthBuffer::Perspective(lamp.Vector, face.Right * FaceCoverage, face.Up * FaceCoverage,
                                                         face.Forward, nearClip);
        AddView(map, scene, projection, {index % 3 * size, index / 3 * size, size, size},
                [&](float nearness) { return nearClip / nearness / lamp.Range; });
    }
}

}  // namespace

std::optional<ShadowScene> ShadowScene::Of(const Snapshot& snapshot, LightType type) {
    const auto lamp = std::ranges::find_if(snapshot.Lamps, [type](const Lamp& candidate) {
        return candidate.Type == type && candidate.Shadows != LightShadows::None;
    });
    if (lamp == snapshot.Lamps.end()) return std::nullopt;

    ShadowScene scene{*lamp, {}, snapshot.View.WorldScale};
    scene.Source.Radiance = {};
    const Vec3 eye = snapshot.View.Eye.Position;
    for (const Drawable& drawable : snapshot.Drawables) {
        if (drawable.Shadows == ShadowCasting::Off || !IsSolid(ShadingOf(*drawable.Look))) continue;
        // Far enough beyond the shadow distance that a shadow has faded before its caster is left out.
        const Bounds bounds = drawable.Form.WorldBounds();
        if (glm::distance(eye, glm::clamp(eye, bounds.Min, bounds.Max)) > 2 * snapshot.ShadowDistance) continue;
        scene.Casters.push_back(drawable.Form);
    }
    if (scene.Casters.empty()) return std::nullopt;
    return scene;
}

ShadowMap::ShadowMap(const ShadowScene& scene) {
    scene.Source.Type == LightType::Point ? DrawPoint(*this, scene) : DrawDirectional(*this, scene);
}

}  // namespace kavrel::render
