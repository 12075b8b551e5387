/*
 * Snaps the current floor hit to the room, moves the preview there and publishes the position,
 * distance and angle. Two rooms are in play: the preview follows Drawn, which may lag behind,
 * while GetPlacementPoint snaps to the live room, where a tap adds its corner. The raycast is made
 * elsewhere and must be current before either is called. Initialize must come before
 * UpdateReticle, which uses the objects made there.
 */
#include "modes/measure/view/ARMeasureReticle.h"

#include <cmath>

#include "core/ar/AREnvironmentMappedEvent.h"
#include "modes/measure/MeasureMessages.h"
#include "modes/measure/room/ARRoomHelper.h"
#include "modes/measure/room/Snapping.h"
#include "modes/measure/view/MeasureTemplates.h"

namespace kavrel::ARMeasure {
namespace {

const Vec3 MeasurementLinePointOffset{0, -0.001F, 0};

}  // namespace

ARMeasureReticle::ARMeasureReticle(IEventHub& eventBus, const ARMeasureRaycaster& raycaster, const ARRoom& room,
                                   Settings& settings, Color lineColor)
    : _eventBus(eventBus), _raycaster(raycaster), _room(room), _settings(settings), _lineColor(lineColor) {}

void ARMeasureReticle::Initialize(const Resources& resources, const TrackingCapabilities& device) {
    // The preview stays hidden until this event arrives; the flag is never set back.
    _subscriptions.Add<AREnvironmentMappedEvent>(_eventBus, [this] { _floorMapped = true; });
    // Only a session without any configuration leaves it to the settings.
    if (device.Meshing.has_value()) _settings.WallAndEdgeSnappingEnabled = *device.Meshing;
    _settings.AngleSnappingEnabled = true;

    SceneObject& preview = resources.Instantiate(MeasureTemplates::PointReticle);
    _placementPreview = preview.GetComponent<ARPointReticle>();
    _previousPointConnection = preview.GetComponent<LineRenderer>();
    _previousPointConnection->OwnMaterial().SetMainColor(_lineColor);
    _cornerHighlight = &resources.Instantiate(MeasureTemplates::CornerHighlight);
}

void ARMeasureReticle::UpdateReticle() {
    const auto& hit = _raycaster.CurrentARMeasureRaycast();
    // A closed outline takes no further corners, so the reticle then counts as inactive even with
    // a floor hit.
    const bool active = hit && !ARRoomHelper::IsRoomClosed(Drawn);
    _placementPreview->Object().SetActive(active && _floorMapped);
    _cornerHighlight->SetActive(active && hit->Type == RaycastResultType::Edge);
    // Sent before the position, because UpdatePreviewPointToPosition may follow it with a false.
    // While inactive, no position goes out, so listeners keep the last one.
    _eventBus.Publish(ARMeasureReticleStateChangedEvent(this, active));
    if (!active) return;
    _cornerHighlight->SetPosition(hit->FloorPoint);
    UpdatePreviewPointToPosition(Snap(Drawn, hit->FloorPoint, _settings));
}

std::optional<Vec3> ARMeasureReticle::GetPlacementPoint() const {
    const auto& hit = _raycaster.CurrentARMeasureRaycast();
    if (!hit) return std::nullopt;
    return Snap(_room, hit->FloorPoint, _settings);
}

void ARMeasureReticle::UpdatePreviewPointToPosition(Vec3 position) {
    _placementPreview->Object().SetPosition(position);
    _eventBus.Publish(ARMeasureReticlePositionChangedEvent(this, {position, _placementPreview->TipPosition()}));

    const auto& corners = Drawn.RoomEdges;
    _previousPointConnection->SetEnabled(!corners.empty());
    if (corners.empty()) {
        // Without a corner there is nothing to measure from: this overrides the true that
        // UpdateReticle has just sent, and no values follow.
        _eventBus.Publish(ARMeasureReticleStateChangedEvent(this, false));
        return;
    }

    const Vec3 last = corners.back()->PointPosition;
    const auto toCentimetres = static_cast<float>(_settings.ARNativeUnitsToCMMultiplier);
    // Rounds to whole centimetres: with a multiplier of 100, a distance of 2.346 becomes 234.6 and
    // then 235.
    ARMeasureReticleValues values{.Distance = std::nearbyint(glm::distance(position, last) * toCentimetres),
                                  .DisplayAngle = corners.size() > 1};
    // An angle needs two corners besides the aimed point. With a single corner, the index size() -
    // 2 below would wrap round.
    if (values.DisplayAngle) {
        values.Angle = TurningAngle(corners[corners.size() - 2]->PointPosition2D(), OnPlan(last), OnPlan(position));
    }
    _eventBus.Publish(ARMeasureReticleValuesChangedEvent(this, values));
    _previousPointConnection->Positions = {position + MeasurementLinePointOffset, last + MeasurementLinePointOffset};
}

}  // namespace kavrel::ARMeasure
