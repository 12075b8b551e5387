/*
 * Sets up a small scene with a camera and a sun, runs one frame with the object in it, and makes
 * the outline, occlusion and shadow pictures from a snapshot.
 */
#include "fuzz/targets/Showroom.h"

#include "engine/graphics/Outline.h"
#include "engine/render/maps/OcclusionMap.h"
#include "engine/render/maps/OutlinePicture.h"
#include "engine/render/maps/ShadowMap.h"

namespace kavrel::test::fuzz {

// Both references point into Scenes, which the header therefore declares before them.
Showroom::Showroom()
    : Room(Scenes.LoadSceneAdditive("Showroom", [](Scene&) { return nullptr; })),
      Eye(Room.CreateObject("Camera").AddComponent<Camera>()) {
    Scenes.ScreenSize = {32, 32};
    Eye.Object().SetLocalPosition({0.1F, 0.2F, -2});
    Light& sun = Room.CreateObject("Sun").AddComponent<Light>();
    sun.Shadows = LightShadows::Hard;
    sun.Resolution = ShadowResolution::Low;
}

void Showroom::Show(SceneObject& object) {
    object.SetActive(true);
    for (SceneObject* part : object.Descendants(Inactive::Include)) part->AddComponent<Outline>();
    Scenes.RunFrame(Seconds(0.02));

    // Taken after the frame, so that it holds what the frame's updates left behind.
    const auto snapshot = render::Snapshot::Take(Eye);
    const render::OutlinePicture outlines(snapshot);
    render::MakeOcclusionMap(snapshot);
    if (const auto casters = render::ShadowScene::Of(snapshot, LightType::Directional)) render::ShadowMap{*casters};
}

}  // namespace kavrel::test::fuzz
