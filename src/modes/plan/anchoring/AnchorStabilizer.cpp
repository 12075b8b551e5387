/*
 * Smooths a pose with two running means, one for position and one for angles. Each restarts by
 * itself when a sample strays beyond its threshold.
 */
#include "modes/plan/anchoring/AnchorStabilizer.h"

#include "platform/Log.h"

namespace kavrel::ARPlan {

Vec3 AnchorStabilizer::Samples::Add(Vec3 sample) {
    Sum += sample;
    ++Count;
    return CalculateAverage();
}

Vec3 AnchorStabilizer::StabilizePosition(Vec3 position) {
    // With no samples the mean is zero, so a first sample far from the origin resets too, which
    // changes nothing.
    if (glm::distance(position, _position.CalculateAverage()) > _clearThresholdDistance) {
        Log::Development("Position moved too far, resetting stabilizer");
        _position = {};
    }
    return _position.Add(position);
}

Vec3 AnchorStabilizer::StabilizeAngle(Vec3 angles) {
    if (glm::any(glm::greaterThan(glm::abs(angles - _angles.CalculateAverage()), Vec3(_clearThresholdAngle)))) {
        Log::Development("Rotation moved too far, resetting stabilizer");
        _angles = {};
    }
    return _angles.Add(angles);
}

}  // namespace kavrel::ARPlan
