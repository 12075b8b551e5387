#pragma once

#include <map>
#include <memory>

#include "core/events/Subscriptions.h"
#include "core/settings/SettingsRecord.h"
#include "core/views/ViewBase.h"
#include "engine/Color.h"
#include "modes/placement/PlacementMessages.h"
#include "modes/placement/view/ARPlaceRaycaster.h"
#include "modes/placement/view/ARPlaceReticle.h"
#include "tracking/ARRig.h"

namespace kavrel::ARPlace {

/// Owns the sanitary objects in the room. A new one follows the screen's centre over the floor, facing the camera,
/// until a tap sets it down. After that a tap selects an object, to be moved, turned or deleted.
class ARPlaceView : public ViewBase {
public:
    struct Settings {
        /// Degrees for each unit of a `RotationValueChangedEvent`.
        float GeometryRotationMultiplier = 20;
        Color OutlineColor;
        /// The view switches both of these off.
        bool SnapToWall = false;
        bool RotateToWall = false;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Views.ARPlace.ARPlaceView+Settings", GeometryRotationMultiplier,
                               OutlineColor, SnapToWall, RotateToWall)
    };

    ARPlaceView(SceneObject& object, IEventHub& eventBus, const ARRig& rig,
                const ARWorldLowestHighestPlaneDetection& planeDetection, PlayerInput& input, Settings& settings);

    /// Picks the selection up, if there is one, or lets go of it. A new object that was never set down is deleted.
    void SetMoveMode(bool active);
    void DeleteSelection();

    void DestroyCurrentResources() override;
    void SetViewActive(bool active) override { _viewActive = active; }
    bool ViewActive() const override { return _viewActive; }

private:
    using Item = std::shared_ptr<const SaniItemState>;

    void UpdateImpl() override;
    using ViewBase::OnAction;
    void OnAction() override;
    void OnDestroy() override;

    void OnGeometryDownloaded(const NewGeometryDownloadedEvent& message);
    void RotateSelection(float amount);
    void SelectAt(Vec2 pixel);
    /// Makes `item` the selection and the only one with an outline, and says so.
    void Select(Item item);
    /// Null without a selection.
    SceneObject* SelectedObject() const;

    IEventHub& _eventBus;
    const ARWorldLowestHighestPlaneDetection& _planeDetection;
    const Settings& _settings;
    ARPlaceRaycaster _raycaster;
    ARPlaceReticle _reticle;
    std::map<Item, WeakRef<SceneObject>> _saniItems;
    Item _selection;
    bool _viewActive = true;
    /// The selection follows the reticle.
    bool _placementMode = false;
    /// It is new, and has not been set down yet.
    bool _rotateWithCamera = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlace
