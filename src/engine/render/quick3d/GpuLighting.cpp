#include "engine/render/quick3d/GpuLighting.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/ReflectionProbe.h"
#include "engine/render/maps/OcclusionMap.h"
#include "engine/render/maps/Panorama.h"
#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {
namespace {

// How far behind the real world a thing still shows: in metres, as a part of its distance, and in pixels up its slope.
// Together they cover the error of tracking and the coarseness of the depth picture.
constexpr float DepthTolerance = 0.025F;
constexpr float DepthToleranceByDistance = 0.012F;
constexpr float DepthToleranceInPixels = 5;
constexpr float UnknownDepth = 1000;

/// How much brighter than white the white of a panorama is taken to be.
constexpr float LampBoost = 4;
/// The ambient light in which the studio panorama looks as it is painted.
constexpr float StudioAmbient = 0.45F;
/// The height of the mip level that passes for a matt reflection.
constexpr float MattHeight = 4;

/// Bottom row first, and far away where the depth is unknown.
Grid ToGrid(const DepthImage& depth) {
    Grid grid(depth.Width, depth.Height);
    for (int y = 0; y < grid.Height; ++y) {
        for (int x = 0; x < grid.Width; ++x) {
            const float metres = depth.Metres[grid.IndexOf(x, grid.Height - 1 - y)];
            grid.At(x, y) = metres > 0 ? std::min(metres, UnknownDepth) : UnknownDepth;
        }
    }
    return grid;
}

bool ShowsSamePicture(const std::optional<ProbeView>& a, const std::optional<ProbeView>& b) {
    if (!a || !b) return !a && !b;
    return a->Panorama == b->Panorama && (a->Panorama || a->Probe == b->Probe);
}

}  // namespace

template <class Value>
void GpuLighting::Set(const char* uniform, const Value& value) {
    _viewport.Item().setProperty(uniform, ToUniform(value));
}

GpuLighting::GpuLighting(Viewport& viewport)
    : _viewport(viewport),
      _sun{GpuImage(viewport)},
      _point{GpuImage(viewport)},
      _occlusion(viewport),
      _realDepth(viewport),
      _studio(MakeStudioPanorama()) {
    // Until they are needed the maps hold a stand-in that, like the real thing, is no power of two in size.
    const Grid blank(3, 3);
    _occlusion.Upload(blank);
    _realDepth.Upload(blank);
    for (Shadows* shadows : {&_sun, &_point}) shadows->Image.Upload({3, 3}, std::vector(9, Vec4(1)));
    SetPanorama(_studio);

    QQuickItem& item = _viewport.Item();
    item.setProperty("sunShadowMap", _sun.Image.Handle());
    item.setProperty("pointShadowMap", _point.Image.Handle());
    item.setProperty("occlusionMap", _occlusion.Handle());
    item.setProperty("realDepthMap", _realDepth.Handle());
}

void GpuLighting::Show(const Snapshot& snapshot, const Snapshot& previous) {
    ShowLamps(snapshot);
    ShowAmbient(snapshot.Ambient);
    ShowReflections(snapshot, previous);
    ShowRealWorld(snapshot, previous);
    if (snapshot.AmbientOcclusion &&
        (!previous.AmbientOcclusion || snapshot.View != previous.View || snapshot.Drawables != previous.Drawables)) {
        _occlusion.Upload(MakeOcclusionMap(snapshot));
    }
    Set("effects", Vec4(snapshot.Lamps.size(), snapshot.AmbientOcclusion, snapshot.Anisotropy, 0));
}

void GpuLighting::Shadows::Show(std::optional<ShadowScene> scene) {
    if (scene == Drawn) return;
    Drawn = std::move(scene);
    TexelSize = 0;
    if (!Drawn) return;
    const ShadowMap map(*Drawn);
    Image.Upload(map.Size, map.Moments);
    Projection = map.Projection;
    TexelSize = map.TexelSize;
}

void GpuLighting::ShowLamps(const Snapshot& snapshot) {
    _sun.Show(ShadowScene::Of(snapshot, LightType::Directional));
    _point.Show(ShadowScene::Of(snapshot, LightType::Point));

    Mat4 vectors(0);
    Mat4 colors(0);
    int column = 0;
    for (const Lamp& lamp : snapshot.Lamps) {
        const auto& drawn = (lamp.Type == LightType::Point ? _point : _sun).Drawn;
        const bool ownsMap = drawn && drawn->Source.Vector == lamp.Vector && lamp.Shadows != LightShadows::None;
        vectors[column] = {lamp.Vector, lamp.Range};
        colors[column++] = {lamp.Radiance, ownsMap};
    }
    Set("lampVectors", vectors);
    Set("lampColors", colors);
    if (_point.Drawn) Set("shadowLamp", Vec4(_point.Drawn->Source.Vector, _point.Drawn->Source.Range));
    Set("sunSpace", _sun.Projection);
    Set("shadowing", Vec4(std::max(snapshot.ShadowDistance, 1e-3F), _sun.TexelSize, _point.TexelSize, 0));
}

void GpuLighting::ShowAmbient(const SphericalHarmonics& ambient) {
    const auto column = [&](std::size_t index) { return Vec4(ambient.Coefficients[index], 0); };
    Set("ambientFirst", Mat4(column(0), column(1), column(2), column(3)));
    Set("ambientSecond", Mat4(column(4), column(5), column(6), column(7)));
    Set("ambientLast", column(8));
}

void GpuLighting::ShowReflections(const Snapshot& snapshot, const Snapshot& previous) {
    const auto& probe = snapshot.Reflections;
    if (!ShowsSamePicture(probe, previous.Reflections)) {
        SetPanorama(!probe ? _studio : probe->Panorama ? probe->Panorama->Image() : CapturePanorama(snapshot, *probe));
    }

    // A probe's picture has the room's brightness in it; the studio has to be told.
    const float brightness = probe ? 1 : std::clamp(snapshot.Ambient.Coefficients[0].g / StudioAmbient, 0.0F, 1.3F);
    const float mattLevel = std::log2(static_cast<float>(_panorama->Size().height()) / MattHeight);
    const Pose inverse = probe ? probe->Placement.Inverse() : Pose();
    const Vec3 box = probe ? probe->BoxSize : Vec3(0);
    Set("probeLook", Vec4(brightness, !probe || probe->Hdr ? LampBoost : 0, mattLevel, 0));
    Set("probeSpace", glm::translate(Mat4(1), inverse.Position) * glm::mat4_cast(inverse.Rotation));
    Set("probeBox", Vec4(box / 2.0F, box != Vec3(0)));
}

void GpuLighting::SetPanorama(const QImage& image) {
    auto panorama =
        std::make_unique<GpuImage>(_viewport, Texture(image.isNull() ? _studio : image), GpuImage::Alpha::Straight);
    panorama->SetTiling("Repeat", "ClampToEdge");
    _viewport.Item().setProperty("panorama", panorama->Handle());
    _panorama = std::move(panorama);
}

void GpuLighting::ShowRealWorld(const Snapshot& snapshot, const Snapshot& previous) {
    const auto& depth = snapshot.EnvironmentDepth;
    const bool occludes = depth && depth->Width > 0 && depth->Height > 0 &&
                          std::ssize(depth->Metres) == std::ptrdiff_t{depth->Width} * depth->Height;
    if (occludes && depth != previous.EnvironmentDepth) _realDepth.Upload(ToGrid(*depth));
    const float scale = snapshot.View.WorldScale;
    Set("realWorld",
        Vec4(occludes ? scale : 0, DepthTolerance * scale, DepthToleranceByDistance, DepthToleranceInPixels));
}

}  // namespace kavrel::render
