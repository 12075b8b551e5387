/*
 * Prepares downloaded objects for the room, moves the one in hand with the reticle, and handles
 * taps that set down or select. A download puts the new object in hand; each update then casts a
 * ray from the screen's centre before the reticle reads the result. The flags _placementMode and
 * _rotateWithCamera, together with _selection, decide what a tap or the end of move mode does. The
 * selection is a key into _saniItems, and changes are announced through SelectionChangedEvent.
 */
#include "modes/placement/view/ARPlaceView.h"

#include <algorithm>
#include <utility>

#include "core/events/messages/Messages.h"
#include "engine/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/MiscExtensions.h"

namespace kavrel::ARPlace {
namespace {

using webprotocol::SaniMetadata;
using webprotocol::SaniObjectData;

bool UsesMountingHeight(const SaniObjectData& data) {
    const auto kind = data.metadata().mountingtype();
    return kind == SaniMetadata::Wall || kind == SaniMetadata::Bidet;
}

bool IsFloorMounted(const SaniObjectData& data) {
    const auto kind = data.metadata().mountingtype();
    return kind == SaniMetadata::Floor || kind == SaniMetadata::FloorWall;
}

/// Makes the object's origin the floor point under the middle of its footprint, and lets taps and outlines find it.
void PrepareForRoom(SceneObject& object, const SaniObjectData& data, Color outlineColor) {
    using namespace MiscExtensions;
    // Signed: from the corner at which the geometry starts to the opposite one.
    const Vec3 size = ConvertCoordinateSystemWithScaling(ToVector3(data.dimensions()));
    // A scaled mounting height of 1.0, a pivot of 0.5 and a size.y of 0.6 give a lift of 1.0 - 0.3
    // = 0.7, which puts the box's centre at 0.3 + 0.7 = 1.0.
    const float lift =
        UsesMountingHeight(data) ? ScaleValue(data.mountingheight()) - data.mountingpivotlocation() * size.y : 0;

    for (SceneObject* child : object.Children()) {
        // The sign of size matters here: a width of -0.8 shifts the children by +0.4, while the
        // collider below takes the absolute value.
        child->SetLocalPosition(child->LocalPosition() + Vec3(-size.x / 2, lift, -size.z / 2));
    }
    // The collider sits on the root, because SelectAt looks the touched object up among the roots
    // in _saniItems.
    object.AddComponent<BoxCollider>(Vec3(0, size.y / 2 + lift, 0), glm::abs(size));

    for (SceneObject* part : object.Descendants(Inactive::Include)) {
        part->ObjectLayer = Layer::InteractiveObjects;
        if (part->GetComponent<MeshRenderer>()) part->AddComponent<Outline>(outlineColor).SetEnabled(false);
    }
}

void SetOutlined(SceneObject* object, bool outlined) {
    if (!object) return;
    for (Outline* outline : object->GetComponentsInChildren<Outline>(Inactive::Include)) outline->SetEnabled(outlined);
}

}  // namespace

ARPlaceView::ARPlaceView(SceneObject& object, IEventHub& eventBus, const ARRig& rig,
                         const ARWorldLowestHighestPlaneDetection& planeDetection, PlayerInput& input,
                         Settings& settings)
    : ViewBase(object),
      _eventBus(eventBus),
      _planeDetection(planeDetection),
      _settings(settings),
      _raycaster(rig.MainCamera, rig.RaycastManager, rig.PlaneManager, planeDetection),
      _reticle(rig.MainCamera, _raycaster) {
    settings.SnapToWall = false;
    settings.RotateToWall = false;

    _subscriptions.Add(eventBus, this, &ARPlaceView::OnGeometryDownloaded);
    _subscriptions.Add<RotationValueChangedEvent>(eventBus,
                                                  [this](const auto& message) { RotateSelection(message.Content); });
    input.Player.SetCallbacks(*this);
    input.Player.Enable();
    rig.MainCamera.DepthTexture = true;
}

void ARPlaceView::OnDestroy() {
    _subscriptions.Clear();
    DestroyCurrentResources();
}

void ARPlaceView::DestroyCurrentResources() {
    // The map is emptied first; objects already destroyed elsewhere give a null reference and are
    // skipped.
    for (const auto& [item, object] : std::exchange(_saniItems, {})) {
        if (object) object->Destroy();
    }
}

void ARPlaceView::OnGeometryDownloaded(const NewGeometryDownloadedEvent& message) {
    if (_placementMode) DeleteSelection();
    // Must come before _selection changes, since SelectedObject looks up the current one.
    SetOutlined(SelectedObject(), false);

    SceneObject& object = *message.Content2;
    PrepareForRoom(object, message.Content1.objectdata(), _settings.OutlineColor);
    object.SetActive(true);

    // A fresh pointer each time: the map orders its keys by address, so the same item can stand in
    // the room twice.
    _selection = std::make_shared<const SaniItemState>(SaniItemState{message.Content1, {}});
    _saniItems.emplace(_selection, &object);
    _reticle.SetMovingObject(&object);
    _placementMode = true;
    _rotateWithCamera = true;
    // The selection's controls stay away until the object has been set down.
    _eventBus.Publish(SelectionChangedEvent(this, nullptr));
}

void ARPlaceView::UpdateImpl() {
    if (!_placementMode || !_selection) return;

    const SaniObjectData& data = _selection->SaniItem.objectdata();
    const bool belongsOnFloor = UsesMountingHeight(data) || IsFloorMounted(data);
    _raycaster.DoRaycast(GetEngine().ScreenCenter(), _settings.SnapToWall,
                         belongsOnFloor ? _planeDetection.LowestPlane() : TrackableId());
    _reticle.UpdateReticle(_rotateWithCamera);
}

void ARPlaceView::OnAction() {
    if (!_placementMode) {
        SelectAt(ScreenTouchPosition());
        return;
    }
    _placementMode = false;
    _rotateWithCamera = false;
    // Selecting the same item again releases the object from the reticle, outlines it and
    // publishes the selection that was held back.
    Select(_selection);
}

void ARPlaceView::SelectAt(Vec2 pixel) {
    _raycaster.DoRaycast(pixel, true, {});
    const auto& raycast = _raycaster.CurrentRaycast();
    if (raycast.NativeRaycastCount == 0) {
        Select(nullptr);
        return;
    }
    const SceneObject* touched = raycast.NativeRaycasts.front().Object();
    const auto placed = std::ranges::find(_saniItems, touched, [](const auto& entry) { return entry.second.Get(); });
    // A touched object that is not in the map leaves the selection as it was.
    if (placed != _saniItems.end()) Select(placed->first);
}

void ARPlaceView::Select(Item item) {
    _reticle.SetMovingObject(nullptr);
    SetOutlined(SelectedObject(), false);
    _selection = std::move(item);
    SetOutlined(SelectedObject(), true);
    _eventBus.Publish(SelectionChangedEvent(this, _selection));
}

void ARPlaceView::SetMoveMode(bool active) {
    if (active && !_selection) return;
    // The flag marks a new object that was not set down; one that was merely being moved stays
    // where it is now.
    if (!active && _rotateWithCamera) DeleteSelection();

    _placementMode = active;
    _rotateWithCamera = false;
    _reticle.SetMovingObject(active ? SelectedObject() : nullptr);
}

void ARPlaceView::RotateSelection(float amount) {
    if (SceneObject* object = SelectedObject()) {
        // With the default multiplier of 20, an amount of 0.5 turns a yaw of 30 to 40. Rebuilding
        // from yaw alone keeps the object upright.
        object->SetRotation(YawRotation(Yaw(object->Rotation()) + amount * _settings.GeometryRotationMultiplier));
    }
}

void ARPlaceView::DeleteSelection() {
    if (!_selection) return;
    if (SceneObject* object = SelectedObject()) object->Destroy();
    // Erased before Select, so that Select finds no object whose outline it would switch off.
    _saniItems.erase(_selection);
    Select(nullptr);
}

SceneObject* ARPlaceView::SelectedObject() const {
    const auto found = _saniItems.find(_selection);
    return found == _saniItems.end() ? nullptr : found->second.Get();
}

}  // namespace kavrel::ARPlace
