#pragma once

#include <optional>

#include "core/events/IEventHub.h"
#include "engine/physics/Collider.h"
#include "modes/measure/MeasureSettings.h"
#include "modes/measure/detection/ARMeasureRaycaster.h"
#include "modes/measure/view/ApertureGuides.h"

namespace kavrel::ARMeasure {

/// Measures one door or window from where the screen's centre meets its wall: a window's lower edge, then both sides,
/// then the top. The opening follows the aim in every frame, and a tap keeps what it has. The view owns it.
class ARMeasureApertureReticle {
public:
    enum class CreationStep { MountingHeight, Width, Height, Finished };

    ARMeasureApertureReticle(IEventHub& eventBus, ARMeasureRaycaster& raycaster, const Resources& resources,
                             const ARMeasureViewSettings& settings);

    void StartApertureCreation(AperturePtr aperture, Collider& wallCollider);
    void EndApertureCreation();
    void UpdateReticle(Vec2 screenCenter);
    /// A tap. The last one publishes `ApertureCreationFinishedEvent`, but only for an opening that has a shape.
    void OnAction();

    CreationStep CurrentStep() const { return _currentStep; }
    /// Null between two creations.
    const AperturePtr& Aperture() const { return _aperture; }

private:
    void BeginStep(CreationStep step);
    void AimAtMountingHeight(Vec3 aim);
    void AimAtSide(Vec3 aim);
    void AimAtTop(Vec3 aim, Vec3 side1, Vec3 side2);
    const MeasurementSegment& Wall() const { return *_aperture->ParentSegment; }
    float BaseY() const { return Wall().Point1->PointPosition.y; }
    float LowerEdgeY() const { return BaseY() + _aperture->MountingHeight; }

    IEventHub& _eventBus;
    ARMeasureRaycaster& _raycaster;
    ApertureGuides _guides;
    CreationStep _currentStep = CreationStep::MountingHeight;
    AperturePtr _aperture;
    WeakRef<Collider> _collider;
    std::optional<Vec3> _widthPoint1;
    std::optional<Vec3> _widthPoint2;
    bool _firstWidthPointPlaced = false;
};

}  // namespace kavrel::ARMeasure
