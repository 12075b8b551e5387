#pragma once

#include "engine/SceneObject.h"

namespace kavrel::ARPlan {

/// Lets its object glide towards a target, which at first is where the object is.
class PositionLerper : public Component {
public:
    PositionLerper(SceneObject& object, float targetReachTime, float rotationSpeed)
        : Component(object), TargetReachTime(targetReachTime), RotationSpeed(rotationSpeed) {}

    void LerpToPosition(Vec3 target) { _target = target; }
    void LerpToRotation(Quat target) { _rotationTarget = target; }

    float TargetReachTime;  ///< seconds
    float RotationSpeed;    ///< degrees a second, at most

private:
    void Update() override;
    void Move(float elapsed);
    void Turn(float elapsed);

    Vec3 _target = Object().Position();
    Vec3 _velocity{};
    Quat _rotationTarget = Object().Rotation();
};

}  // namespace kavrel::ARPlan
