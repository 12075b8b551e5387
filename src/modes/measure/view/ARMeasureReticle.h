#pragma once

#include "core/ar/ARPointReticle.h"
#include "core/events/Subscriptions.h"
#include "engine/Resources.h"
#include "engine/graphics/LineRenderer.h"
#include "modes/measure/MeasureSettings.h"
#include "modes/measure/detection/ARMeasureRaycaster.h"
#include "modes/measure/room/ARRoom.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel::ARMeasure {

/// Shows where the next corner will go, and publishes its place and its distance and angle from the last one.
/// The view owns it; the scene owns its objects.
class ARMeasureReticle {
public:
    using Settings = ARMeasureReticleSettings;

    ARMeasureReticle(IEventHub& eventBus, const ARMeasureRaycaster& raycaster, const ARRoom& room, Settings& settings,
                     Color lineColor);

    /// Makes the objects, and switches snapping on as far as the device allows.
    void Initialize(const Resources& resources, const TrackingCapabilities& device);
    /// For every frame, when everything has moved.
    void UpdateReticle();
    /// The snapped floor point; none while the reticle is not on the floor.
    std::optional<Vec3> GetPlacementPoint() const;
    void Dispose() { _subscriptions.Clear(); }

    /// The room as the picture shows it. The reticle measures from its last corner and snaps as it would, so that
    /// what it says changes in the frame that draws a new wall.
    ARRoom Drawn;

private:
    void UpdatePreviewPointToPosition(Vec3 position);

    IEventHub& _eventBus;
    const ARMeasureRaycaster& _raycaster;
    const ARRoom& _room;
    Settings& _settings;
    Color _lineColor;
    ARPointReticle* _placementPreview = nullptr;
    LineRenderer* _previousPointConnection = nullptr;
    SceneObject* _cornerHighlight = nullptr;
    bool _floorMapped = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARMeasure
