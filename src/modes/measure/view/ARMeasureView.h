#pragma once

#include "core/events/Subscriptions.h"
#include "core/views/ViewBase.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/measure/room/ARRoomHelper.h"
#include "modes/measure/view/ARMeasureApertureReticle.h"
#include "modes/measure/view/ARMeasureReticle.h"
#include "modes/measure/view/RoomDrawing.h"
#include "tracking/ARRig.h"

namespace kavrel::ARMeasure {

/// The measuring mode's only view: it turns taps into corners, selections and openings, and has the room drawn.
/// The scene's resources must hold the `MeasureTemplates`.
class ARMeasureView : public ViewBase {
public:
    using Settings = ARMeasureViewSettings;

    struct Dependencies {
        IEventHub& EventBus;
        const ARRig& Rig;
        const ARWorldLowestHighestPlaneDetection& Floor;
        PlayerInput& InputActions;
        ARRoom& Room;
        const Settings& ViewSettings;
        ARMeasureReticle::Settings& ReticleSettings;
    };

    ARMeasureView(SceneObject& object, const Dependencies& with);

    /// Null while no door or window is selected.
    ApertureContainer* SelectedAperture() const { return _selectedAperture.Get(); }

    void DestroyCurrentResources() override { _reticle.Dispose(); }
    void SetViewActive(bool active) override { _viewActive = active; }
    bool ViewActive() const override { return _viewActive; }

private:
    /// What a tap does.
    enum class Mode { CornerPlacement, Selection, AperturePlacement };

    void UpdateImpl() override;
    void OnAction() override;
    void OnDestroy() override;

    void SelectUnderTouch();
    void SetSelectedAperture(ApertureContainer* container);
    WallShape CurrentWallShape() const;
    /// Lets the reticle measure from the room as it is once the picture shows it.
    void MeasureWhenDrawn(ARRoom room);

    void OnApertureModeStateChanged(const ARMeasureApertureModeStateChangedEvent& message);
    void OnAperturePlacementModeSelected(const ARMeasureAperturePlacementModeSelectedEvent& message);
    void OnApertureCreationFinished(const ApertureCreationFinishedEvent& message);
    void OnApertureDeleteRequest(const ARMeasureApertureDeleteRequestEvent& message);

    IEventHub& _eventBus;
    PlayerInput& _input;
    ARRoom& _room;
    ARRoomHelper _helper;
    ARMeasureRaycaster _raycaster;
    ARMeasureReticle _reticle;
    ARMeasureApertureReticle _apertureReticle;
    RoomDrawing _drawing;

    /// The room that the reticle is to measure from once it is drawn.
    ARRoom _toDraw;
    bool _viewActive = true;
    Mode _mode = Mode::CornerPlacement;
    SegmentPtr _selectedSegment;
    WeakRef<ApertureContainer> _selectedAperture;

    Connection _beforeRender;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARMeasure
