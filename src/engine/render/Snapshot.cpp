/*
 * Turns the live scene into a plain value that can be compared with an earlier one. `Take` goes
 * through the engine's active renderers, lights and reflection probes, leaves out what adds
 * nothing or no longer fits, and joins the rest to the lighting settings and the camera's own
 * values. The quality limits for shadows, occlusion and texture reads are applied here too, so a
 * change of level makes two snapshots differ. The `Lamp` and `Viewpoint` functions then derive
 * from the stored values the numbers that drawing needs.
 */
#include "engine/render/Snapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/maps/DepthBuffer.h"

namespace kavrel::render {
namespace {

// The lowest quality level that has each.
constexpr int ShadowQuality = 2;
constexpr int OcclusionQuality = 3;
constexpr int SmoothingQuality = 5;

std::vector<Drawable> CollectDrawables(const Camera& camera) {
    const auto& renderers = camera.GetEngine().Active<Renderer>();
    std::vector<Drawable> drawables;
    drawables.reserve(renderers.size());
    for (Renderer* renderer : renderers) {
        const SceneObject& object = renderer->Object();
        // Comes before `PrepareFor`, so that a renderer on a layer this camera leaves out does no
        // work for it.
        if (!camera.CullingMask.Contains(object.ObjectLayer)) continue;
        // Must come before `GetMesh`: a renderer that depends on the viewer builds its mesh here,
        // and the revision stored below has to be that of the new mesh.
        renderer->PrepareFor(camera);
        const auto& mesh = renderer->GetMesh();
        const auto& material = renderer->SharedMaterial();
        if (!mesh || !material || mesh->Data().Indices.empty()) continue;
        // Rejects a determinant that is zero, subnormal, infinite or NaN, such as that of an
        // object scaled to 0 along one axis. A mirrored object has a negative determinant and
        // stays.
        if (!std::isnormal(glm::determinant(object.LocalToWorld()))) continue;

        const auto* outline = object.GetComponent<Outline>();
        // Mesh and material are shared pointers, which compare by address. The revisions stored
        // beside them are what makes two snapshots differ after a change in place.
        drawables.push_back({{mesh, mesh->Revision(), object.LocalToWorld()},
                             material,
                             material->Revision(),
                             renderer->Shadows,
                             renderer->ReceiveShadows,
                             outline && outline->IsActive() ? std::optional(outline->OutlineColor) : std::nullopt,
                             renderer->Id()});
    }
    return drawables;
}

std::vector<Lamp> CollectLamps(const Engine& engine) {
    std::vector<Lamp> lamps;
    for (const Light* light : engine.Active<Light>()) {
        // The first `MaxLamps` usable lights in the engine's order win, whatever their brightness.
        // Lights without intensity are skipped before they can take up a place.
        if (light->Intensity <= 0 || lamps.size() == Snapshot::MaxLamps) continue;
        const bool isPoint = light->Type == LightType::Point;
        if (isPoint && light->Range <= 0) continue;
        const Vec3 tint = light->ColorTemperature ? BlackBodyColor(*light->ColorTemperature) : Vec3(1);
        lamps.push_back({light->Type, isPoint ? light->Object().Position() : light->Object().Forward(),
                         ToLinear(light->LightColor) * tint * light->Intensity, isPoint ? light->Range : 0,
                         engine.QualityLevel >= ShadowQuality ? light->Shadows : LightShadows::None,
                         light->Resolution});
    }
    return lamps;
}

SphericalHarmonics AmbientOf(const RenderSettings& settings) {
    SphericalHarmonics ambient = settings.AmbientProbe;
    // Flat light replaces the probe's coefficients with a single first one. The intensity below
    // scales either kind.
    if (settings.Ambient == AmbientMode::Flat) ambient = {{ToLinear(settings.AmbientColor)}};
    for (Vec3& coefficient : ambient.Coefficients) coefficient *= settings.AmbientIntensity;
    return ambient;
}

std::optional<ProbeView> ChooseProbe(const Engine& engine) {
    const ReflectionProbe* best = nullptr;
    for (const ReflectionProbe* probe : engine.Active<ReflectionProbe>()) {
        const bool hasPicture = probe->Mode == ReflectionProbe::Source::Realtime || probe->CustomTexture;
        // With `>=` the later of two equally important probes wins: importances 1, 3, 3 choose the
        // third. A probe that neither captures nor has a texture is passed over, however
        // important.
        if (hasPicture && (!best || probe->Importance >= best->Importance)) best = probe;
    }
    if (!best) return std::nullopt;

    // A captured picture turns with its probe, so that it stays true to the room that the probe is part of.
    const bool captures = best->Mode == ReflectionProbe::Source::Realtime;
    return ProbeView{best,
                     captures ? nullptr : best->CustomTexture,
                     {best->Object().Position(), captures ? best->Object().Rotation() : NoRotation},
                     best->BoxProjection ? best->Size : Vec3(0),
                     best->Hdr,
                     best->Resolution};
}

}  // namespace

// Falls from 1 at the light to 0 at `Range` and stays 0 beyond it. At half the range `reach` is
// 0.25, which gives 0.5625 / 1.75, about 0.32. `Range` must be above 0, which `CollectLamps`
// ensures for point lights.
float Lamp::Falloff(float distance) const {
    const float reach = std::min(distance * distance / (Range * Range), 1.0F);
    return (1 - reach) * (1 - reach) / (1 + 3 * reach);
}

// `FieldOfView` is the vertical angle in degrees. At 60 degrees on 1920 by 1080 pixels this gives
// about 1.03 by 0.58. The screen's height must not be 0.
Vec2 Viewpoint::HalfExtent() const {
    return Vec2(Screen.width(), Screen.height()) / static_cast<float>(Screen.height()) *
           std::tan(glm::radians(FieldOfView) / 2);
}

Mat4 Viewpoint::Projection() const {
    // `Perspective` puts the screen's edge where a point is as far along an axis as it is ahead.
    // Dividing the axes by the half extents moves that edge to the real one.
    return DepthBuffer::Perspective(Eye.Position, Eye.Right() / HalfExtent().x, Eye.Up() / HalfExtent().y,
                                    Eye.Forward(), NearClip);
}

bool Snapshot::SmoothsEdges(const Engine& engine) {
    return engine.QualityLevel >= SmoothingQuality;
}

Snapshot Snapshot::Take(const Camera& camera) {
    const Engine& engine = camera.GetEngine();
    // The active scene's lighting goes before that of the scene the camera belongs to, which
    // serves only when no scene is active.
    const RenderSettings& settings = (engine.ActiveScene() ? *engine.ActiveScene() : camera.GetScene()).Lighting;
    const auto* effect = camera.Object().GetComponent<OutlineEffect>();
    // An outline effect that is absent or inactive counts as a fill of 0. The division for
    // `Anisotropy` is between integers, so levels 0 and 1 give 1, level 5 gives 3, and 6 or more
    // give 4.
    return {
        .View = {camera.Object().WorldPose(), engine.ScreenSize, camera.FieldOfView, camera.NearClip, camera.FarClip,
                 camera.WorldScale},
        .Drawables = CollectDrawables(camera),
        .Lamps = CollectLamps(engine),
        .Ambient = AmbientOf(settings),
        .Reflections = ChooseProbe(engine),
        .EnvironmentDepth = camera.EnvironmentDepth,
        .ShadowDistance = settings.ShadowDistance,
        .OutlineFill = effect && effect->IsActive() ? effect->FillAmount : 0,
        .AmbientOcclusion = camera.AmbientOcclusion && camera.DepthTexture && engine.QualityLevel >= OcclusionQuality,
        .Anisotropy = std::clamp(1 + engine.QualityLevel / 2, 1, 4),
    };
}

}  // namespace kavrel::render
