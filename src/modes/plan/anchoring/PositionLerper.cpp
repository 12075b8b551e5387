/*
 * Moves an object towards its target each frame, the position by a spring and the rotation at a
 * capped speed. Velocity carries over when the target changes, so the motion has no jolt.
 */
#include "modes/plan/anchoring/PositionLerper.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace kavrel::ARPlan {

void PositionLerper::Update() {
    const float elapsed = GetEngine().GetClock().DeltaTime();
    Move(elapsed);
    Turn(elapsed);
}

// The exact step of a critically damped spring, so a long frame cannot throw the object off.
void PositionLerper::Move(float elapsed) {
    // The floor avoids a division by zero; a reach time of 0.1 gives 20.
    const float stiffness = 2 / std::max(TargetReachTime, 1e-4F);
    const float decay = std::exp(-stiffness * elapsed);
    const Vec3 offset = Object().Position() - _target;
    const Vec3 drift = (_velocity + stiffness * offset) * elapsed;
    _velocity = (_velocity - stiffness * drift) * decay;
    Object().SetPosition(_target + (offset + drift) * decay);
}

void PositionLerper::Turn(float elapsed) {
    const Quat rotation = Object().Rotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float alignment = std::abs(glm::dot(rotation, _rotationTarget));
    const float angle = alignment > 0.999999F ? 0 : glm::degrees(2 * std::acos(alignment));
    const float step = std::max(RotationSpeed * elapsed, 0.0F);
    // With 8 degrees left and a step of 2, a quarter of the way is taken. An angle of 0 never
    // reaches the division.
    Object().SetRotation(angle <= step ? _rotationTarget
                                       : glm::normalize(glm::slerp(rotation, _rotationTarget, step / angle)));
}

}  // namespace kavrel::ARPlan
