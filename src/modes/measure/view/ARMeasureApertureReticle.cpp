/*
 * Turns the point where the screen's centre meets one wall into the measures of an opening, step
 * by step. UpdateReticle runs per frame and writes the aimed value straight into the shared
 * aperture, while OnAction only moves on to the next step and so freezes what the last frame
 * wrote. BeginStep announces the new step on the event hub. Heights are counted from the wall's
 * first corner, and both sides lie on the lower edge, so the mounting height must be settled
 * before the width, and the width before the height.
 */
#include "modes/measure/view/ARMeasureApertureReticle.h"

#include <algorithm>
#include <utility>

#include "core/events/messages/TooltipMessages.h"
#include "modes/measure/MeasureMessages.h"

namespace kavrel::ARMeasure {
namespace {

const Vec3 HeightLabelOffset{0, 0.05F, 0};

/// `point`, or where it lies beyond an end of the span, that end at its height.
Vec3 KeepBetween(Vec3 point, Vec2 start, Vec2 end) {
    // Compares the unnormalised projection with the squared length, so nothing is divided and a
    // span of no length gives its start. For a span from (0, 0) to (4, 0) the limit is 16: x = 5
    // gives 20 and becomes the end, x = 3 gives 12 and stays.
    const Vec2 span = end - start;
    const float along = glm::dot(OnPlan(point) - start, span);
    if (along <= 0) return AtHeight(start, point.y);
    if (along > glm::dot(span, span)) return AtHeight(end, point.y);
    return point;
}

}  // namespace

ARMeasureApertureReticle::ARMeasureApertureReticle(IEventHub& eventBus, ARMeasureRaycaster& raycaster,
                                                   const Resources& resources, const ARMeasureViewSettings& settings)
    : _eventBus(eventBus), _raycaster(raycaster), _guides(resources, settings.SelectedSegmentColor) {}

// The collider must belong to the aperture's parent segment: hits are picked by the one and
// measured against the other. The side points must still be clear, as EndApertureCreation leaves
// them. Anything but a window skips the first step and keeps the mounting height it came with.
void ARMeasureApertureReticle::StartApertureCreation(AperturePtr aperture, Collider& wallCollider) {
    _aperture = std::move(aperture);
    _collider = &wallCollider;
    const bool isWindow = _aperture->Type == MeasuredAperture::ApertureType::Window;
    BeginStep(isWindow ? CreationStep::MountingHeight : CreationStep::Width);
}

void ARMeasureApertureReticle::EndApertureCreation() {
    _aperture.reset();
    _collider = {};
    // Finished tells the view that no half-measured opening is left to remove from the room.
    _currentStep = CreationStep::Finished;
    _widthPoint1.reset();
    _widthPoint2.reset();
    _firstWidthPointPlaced = false;
    _guides.Hide();
}

void ARMeasureApertureReticle::BeginStep(CreationStep step) {
    _currentStep = step;
    switch (step) {
        case CreationStep::MountingHeight:
            return _eventBus.Publish(ShowSetApertureMountingHeightTooltipEvent(this));
        case CreationStep::Width:
            return _eventBus.Publish(ShowSetApertureWidthTooltipEvent(this));
        case CreationStep::Height:
            return _eventBus.Publish(ShowSetApertureHeightTooltipEvent(this));
        case CreationStep::Finished:
            return _eventBus.Publish(ApertureCreationFinishedEvent(this, _aperture));
    }
}

void ARMeasureApertureReticle::OnAction() {
    _guides.Hide();
    if (!_aperture) return;
    if (_currentStep == CreationStep::MountingHeight) {
        BeginStep(CreationStep::Width);
    } else if (_currentStep == CreationStep::Width && !_firstWidthPointPlaced) {
        // Without an aimed side the tap is ignored and the step stays. The second side can appear
        // only in a later UpdateReticle, so two taps with no aim between them do not end the width
        // step.
        _firstWidthPointPlaced = _widthPoint1.has_value();
    } else if (_currentStep == CreationStep::Width && _widthPoint2) {
        BeginStep(CreationStep::Height);
    } else if (_currentStep == CreationStep::Height && _aperture->HasShape()) {
        BeginStep(CreationStep::Finished);
    }
}

void ARMeasureApertureReticle::UpdateReticle(Vec2 screenCenter) {
    _raycaster.DoRaycast(screenCenter, screenCenter);
    const auto& hits = _raycaster.NativeRaycastHits();
    // Searches all hits, not just the first, so an object in front of the wall does not block the
    // aim. On a miss the aperture keeps its last values.
    const auto hit = std::ranges::find(hits, _collider, &RaycastHit::HitCollider);
    if (hit == hits.end()) {
        _guides.Hide();
        return;
    }

    const Vec3 aim = KeepBetween(hit->Point, Wall().Point1->PointPosition2D(), Wall().Point2->PointPosition2D());
    if (_currentStep == CreationStep::MountingHeight) {
        AimAtMountingHeight(aim);
    } else if (_currentStep == CreationStep::Width) {
        AimAtSide(aim);
    } else if (_currentStep == CreationStep::Height && _widthPoint1 && _widthPoint2) {
        AimAtTop(aim, *_widthPoint1, *_widthPoint2);
    }
}

void ARMeasureApertureReticle::AimAtMountingHeight(Vec3 aim) {
    // With the wall's foot at y = -1.4 and the aim at -0.5, the mounting height is 0.9.
    _aperture->MountingHeight = aim.y - BaseY();
    const Vec3 base = AtHeight(OnPlan(aim), BaseY());
    _guides.ShowLevel(Wall(), aim.y);
    _guides.ShowDimensionLine(base, aim);
    _guides.ShowLabel((base + aim) / 2.0F, _aperture->MountingHeight, TextLabel::Upright::CameraLeft);
}

void ARMeasureApertureReticle::AimAtSide(Vec3 aim) {
    // Dropping the aim to the lower edge gives both sides the same height, so their distance is
    // purely horizontal. The first tap redirects the writing to the second point, which leaves the
    // first one fixed.
    const Vec3 side = AtHeight(OnPlan(aim), LowerEdgeY());
    (_firstWidthPointPlaced ? _widthPoint2 : _widthPoint1) = side;
    const Vec3 firstSide = _widthPoint1.value_or(side);
    _guides.ShowLevel(Wall(), side.y);
    _guides.ShowReticle(side, firstSide);
    _guides.ShowSides(firstSide, _widthPoint2);
    if (!_firstWidthPointPlaced) return;
    _aperture->Width = glm::distance(firstSide, side);
    _guides.ShowLabel(_guides.ReticleTip(), _aperture->Width);
}

void ARMeasureApertureReticle::AimAtTop(Vec3 aim, Vec3 side1, Vec3 side2) {
    _aperture->Height = aim.y - LowerEdgeY();
    // The position is the opening's centre. Sides at x = 1 and x = 1.8 on a lower edge at y =
    // -0.5, with a height of 1.2, give x = 1.4 and y = 0.1.
    _aperture->Position = {AtHeight(OnPlan(side1 + side2) / 2.0F, side1.y + _aperture->Height / 2)};
    _guides.ShowLevel(Wall(), LowerEdgeY());
    _guides.ShowSides(side1, side2);
    _guides.ShowLabel(KeepBetween(aim, OnPlan(side1), OnPlan(side2)) + HeightLabelOffset, _aperture->Height);
}

}  // namespace kavrel::ARMeasure
