/*
 * Builds a project's scene in two steps: the model is loaded under a hidden object, which is then
 * wrapped in two parents and matched with the room description. In each step a guard destroys the
 * step's object unless the end is reached.
 */
#include "modes/plan/building/SceneBuilder.h"

#include <QScopeGuard>

#include "modes/plan/building/KavrelGLTFLoader.h"

namespace kavrel::ARPlan::SceneBuilder {

Task<WeakRef<SceneObject>> CreateGeometry(Scene& scene, ProjectPtr project) {
    const WeakRef geometry(&scene.CreateObject("Geometry parent"));
    geometry->SetActive(false);
    auto discard = qScopeGuard([&] {
        if (geometry) geometry->Destroy();
    });
    // The scene may close during this wait, so the object is held weakly and tested before it is
    // destroyed.
    co_await KavrelGLTFLoader::Load(project->GeometryPath, geometry);
    discard.dismiss();
    co_return geometry;
}

SceneBuildResult AssembleScene(const ARProjectInfo& project, SceneObject& geometry) {
    SceneObject& sceneParent = geometry.GetScene().CreateObject("Scene parent");
    auto discard = qScopeGuard([&] { sceneParent.Destroy(); });
    sceneParent.SetActive(false);
    SceneObject& rotationParent = sceneParent.CreateChild("Rotation parent");
    rotationParent.SetLocalRotation(YawRotation(180));
    // From here on the geometry belongs to the scene parent, and goes with it if the binding
    // throws.
    geometry.SetParent(&rotationParent, Keep::LocalValues);
    geometry.SetActive(true);

    SceneBuildResult result{sceneParent, rotationParent};
    if (!project.RoomGeometryBindingInfo.is_null()) {
        result.GeometryBinding = RoomGeometryBinding::PopulateRoom(project.RoomGeometryBindingInfo, rotationParent);
    }
    discard.dismiss();
    return result;
}

}  // namespace kavrel::ARPlan::SceneBuilder
