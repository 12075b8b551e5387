/*
 * Stands the project around the user at a hundred world units to the metre. InitializeProject
 * scales the scene and, if it has a room, lights it and hangs it under a hidden root at the centre
 * of its floor. A tap then makes OnAction look for the floor below the camera and hand a pose to
 * the plane anchor, which also holds whether this view is active. Taps have no effect until the
 * environment is mapped and a scene is there.
 */
#include "modes/plan/views/OneToOneView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ar/AREnvironmentMappedEvent.h"
#include "core/events/messages/TooltipMessages.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ReflectionProbe.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

void AddLight(SceneObject& geometryParent, const RoomGeometryBinding& room) {
    SceneObject& object = geometryParent.CreateChild("Room Light");
    // The position is local to the scaled parent, so it is in metres: under a ceiling of 2.5 the
    // light hangs 2 above the floor.
    object.SetLocalPosition(room.FloorCenter() + Axis::Up * (0.8F * room.RoomCeiling.Height));
    Light& light = object.AddComponent<Light>(LightType::Point);
    light.Shadows = LightShadows::Soft;
    light.Resolution = ShadowResolution::Low;
    // The range is given in world units, unlike the position. A floor of 5 by 4 metres gives 500,
    // so the light reaches along the longer side.
    light.Range = std::max(room.RoomBounds.Size().x, room.RoomBounds.Size().z) * OneToOneView::SCALE_MULTIPLIER;
    light.Intensity = 1.1F;
}

void AddReflection(SceneObject& geometryParent, const Bounds& room) {
    SceneObject& object = geometryParent.CreateChild("Reflection probe");
    object.SetLocalPosition(room.Center());
    auto& probe = object.AddComponent<ReflectionProbe>();
    probe.Mode = ReflectionProbe::Source::Realtime;
    // Also converted by hand to world units: a room of 5 by 2.5 by 4 metres needs a box of 500 by
    // 250 by 400.
    probe.Size = room.Size() * OneToOneView::SCALE_MULTIPLIER;
    probe.Resolution = 512;
    probe.BoxProjection = true;
    probe.Importance = 32767;
}

/// Hangs the room under a new, hidden root that lies at the centre of its floor.
SceneObject& CenterOnFloor(const SceneBuilder::SceneBuildResult& build, Vec3 floorCenter) {
    SceneObject& center = build.SceneParent.GetScene().CreateObject("Room center");
    center.SetActive(false);
    // TransformPoint includes the parent's scale, so that must be set before this runs. With no
    // other offset or rotation, a floor centre of (2, 0, 1.5) puts the root at (200, 0, 150).
    center.SetWorldPose({build.GeometryParent.TransformPoint(floorCenter), build.GeometryParent.Rotation()});
    build.SceneParent.SetParent(&center, Keep::WorldPlacement);
    // From here on the root alone decides visibility: the scene below is switched on, but stays
    // unseen while the root is off.
    build.SceneParent.SetActive(true);
    return center;
}

}  // namespace

OneToOneView::OneToOneView(SceneObject& object, IEventHub& eventBus, KavrelARVirtualPlaneAnchor& planeAnchor,
                           ARRaycastManager& raycastManager, PlayerInput& playerInput, AppLifecycle& lifecycle)
    : ARPlanViewBase(object),
      _eventBus(eventBus),
      _planeAnchor(planeAnchor),
      _raycastManager(raycastManager),
      _playerInput(playerInput),
      _lifecycle(lifecycle) {
    _subscriptions.Add<AREnvironmentMappedEvent>(eventBus, [this] { OnEnvironmentMapped(); });
    _subscriptions.Add(eventBus, this, &OneToOneView::OnQrCodeScanningStateChanged);
}

void OneToOneView::InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) {
    ARPlanViewBase::InitializeProject(std::move(newProject), sceneBuildResult);
    const auto& [sceneParent, geometryParent, room] = sceneBuildResult;
    geometryParent.SetLocalScale(Vec3(SCALE_MULTIPLIER));
    if (room) {
        AddLight(geometryParent, *room);
        AddReflection(geometryParent, room->RoomBounds);
        // Replaces the scene parent that the base class stored. Cleaning up then destroys the root
        // together with the scene below it, and the anchor moves the room by its floor centre.
        _sceneRoot = &CenterOnFloor(sceneBuildResult, room->FloorCenter());
    }
    _planeAnchor.SetActiveProject(*_sceneRoot);
}

void OneToOneView::SetViewActive(bool active) {
    _planeAnchor.SetModeEnabled(active);
    if (!active) {
        _playerInput.Player.Disable();
        _eventBus.Publish(HideOneToOneModeTooltipEvent(this));
        return;
    }
    _lifecycle.KeepScreenAwake = true;
    GetScene().Lighting.ShadowDistance = 1000;
    GetScene().Lighting.AmbientIntensity = 0.85F;
    _playerInput.Player.SetCallbacks(*this);
    _playerInput.Player.Enable();

    // A room that already stands needs no hint. Otherwise the hint depends on how far the user has
    // come: first map the surroundings, then tap.
    if (_planeAnchor.RoomPlaced()) return;
    if (!_environmentMapped) {
        _eventBus.Publish(ShowEnvironmentMappingTooltipEvent(this));
    } else if (_sceneRoot) {  // without a room there is nothing to stand in the middle of
        _eventBus.Publish(ShowOneToOneModeTooltipEvent(this));
    }
}

void OneToOneView::OnAction() {
    if (!_environmentMapped || !_sceneRoot) return;
    const Pose camera = GetEngine().MainCamera()->Object().WorldPose();
    std::vector<ARRaycastHit> hits;
    if (!_raycastManager.Raycast(Ray{camera.Position, Axis::Down}, hits, TrackableType::Planes)) return;

    // The ray may pass through a table before it meets the floor, so the lowest plane counts: of
    // hits at -80 and -140, the one at -140 is taken.
    const auto floor = std::ranges::min(hits, {}, [](const ARRaycastHit& hit) { return hit.HitPose.Position.y; });
    // Only the camera's yaw is used, so a phone held at a slant still gives a level room.
    if (_planeAnchor.PlaceRoom({floor.HitPose.Position, YawRotation(Yaw(camera.Rotation))}, floor.Trackable)) {
        _eventBus.Publish(OneToOneRoomPlacedEvent(this));
    }
}

void OneToOneView::OnDisable() {
    // It subscribes only once, when it is made: disabled, it is done with.
    _subscriptions.Clear();
    _playerInput.Player.Disable();
}

void OneToOneView::OnDestroy() {
    // Also for a view that was never enabled, and so never disabled.
    OnDisable();
    // Switching to another view leaves this flag as it is. PlanView clears it when it becomes
    // active, and this covers destruction.
    _lifecycle.KeepScreenAwake = false;
}

// The flag is set even while the view is inactive or has no scene, so that a later SetViewActive
// shows the right hint.
void OneToOneView::OnEnvironmentMapped() {
    Log::Development("Environment mapped!");
    if (ViewActive() && _sceneRoot) _eventBus.Publish(ShowOneToOneModeTooltipEvent(this));
    _environmentMapped = true;
}

// When scanning ends, the room comes back only if it had been placed; otherwise it would appear at
// a spot the user never chose.
void OneToOneView::OnQrCodeScanningStateChanged(const QRCodeScanningStateChanged& message) {
    // The room's walls would cover the code.
    if (ViewActive() && _sceneRoot) _sceneRoot->SetActive(!message.Content && _planeAnchor.RoomPlaced());
}

}  // namespace kavrel::ARPlan
