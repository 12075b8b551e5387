/*
 * Shows the project as a small model held by the image anchor. InitializeProject scales the scene,
 * adds wall hiding and a light if there is a room, and passes the scene to the anchor. Whatever
 * may change the search for the print ends in UpdatePrintSought, which compares the new state with
 * the last one published.
 */
#include "modes/plan/views/PlanView.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/graphics/Light.h"
#include "modes/plan/views/RoomWallHideBehavior.h"

namespace kavrel::ARPlan {
namespace {

void AddLight(SceneObject& geometryParent, const Bounds& room) {
    SceneObject& object = geometryParent.CreateChild("Light");
    object.SetLocalPosition(room.Center());
    Light& light = object.AddComponent<Light>(LightType::Point);
    // Takes the longer horizontal extent and ignores the height: extents of 2.5 and 2 give a range
    // of 50.
    light.Range = 20 * std::max(room.Extents().x, room.Extents().z);
    light.Intensity = 0.8F;
}

}  // namespace

PlanView::PlanView(SceneObject& object, IEventHub& eventBus, KavrelARImageAnchor& imageAnchor, AppLifecycle& lifecycle)
    : ARPlanViewBase(object),
      _eventBus(eventBus),
      _arImageAnchor(imageAnchor),
      _lifecycle(lifecycle),
      // The anchor moves once it has found the print.
      _anchorMoved(imageAnchor.GeometryPositionChanged.Connect([this](Vec3) { UpdatePrintSought(); })) {}

void PlanView::InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) {
    ARPlanViewBase::InitializeProject(std::move(newProject), sceneBuildResult);
    const auto& [sceneParent, geometryParent, room] = sceneBuildResult;
    // Read from CurrentProject because newProject was moved from in the base call.
    const Math::Float3 scale = CurrentProject->ProjectScale;
    geometryParent.SetLocalScale({scale.X, scale.Y, scale.Z});
    if (room) {
        sceneParent.AddComponent<RoomWallHideBehavior>(*GetEngine().MainCamera(), *room, geometryParent);
        AddLight(geometryParent, room->RoomBounds);
    }
    _arImageAnchor.SetActiveProject(CurrentProject, sceneParent);
    UpdatePrintSought();
}

void PlanView::DestroyCurrentResources() {
    // The anchor lets go of the scene before the base class destroys it.
    _arImageAnchor.ClearProject();
    ARPlanViewBase::DestroyCurrentResources();
    UpdatePrintSought();
}

void PlanView::SetViewActive(bool active) {
    // ViewActive asks the anchor for this state, so it must be set before UpdatePrintSought.
    _arImageAnchor.SetModeEnabled(active);
    UpdatePrintSought();
    if (!active) return;
    _lifecycle.KeepScreenAwake = false;
    // The lighting belongs to the scene, which both views share, so each sets its own values on
    // becoming active.
    GetScene().Lighting.ShadowDistance = 100;
    GetScene().Lighting.AmbientIntensity = 0.6F;
}

void PlanView::UpdatePrintSought() {
    // With the view active and a project loaded, this is true until the anchor has spawned. Losing
    // the project or leaving the view also ends the search.
    const bool sought = ViewActive() && CurrentProject && !_arImageAnchor.AnchorSpawned();
    if (sought == _printSought) return;
    _printSought = sought;
    _eventBus.Publish(PrintSoughtEvent(this, sought));
}

}  // namespace kavrel::ARPlan
