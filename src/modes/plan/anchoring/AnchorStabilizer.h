#pragma once

#include <cstdint>

#include "engine/SceneMath.h"

namespace kavrel::ARPlan {

/// Averages a tracked pose for as long as it stays steady. A sample too far from the mean starts a new one.
class AnchorStabilizer {
public:
    AnchorStabilizer(float clearThresholdDistance, float clearThresholdAngle)
        : _clearThresholdDistance(clearThresholdDistance), _clearThresholdAngle(clearThresholdAngle) {}

    Vec3 StabilizePosition(Vec3 position);
    /// Euler angles from 0 up to 360, each averaged by itself. Crossing 0 starts a new mean.
    Vec3 StabilizeAngle(Vec3 angles);

private:
    /// Kept as their sum and their count.
    struct Samples {
        /// Zero while there are none.
        Vec3 CalculateAverage() const { return Count == 0 ? Vec3(0) : Vec3(Sum / static_cast<double>(Count)); }
        /// Gives the new average.
        Vec3 Add(Vec3 sample);

        glm::dvec3 Sum{};
        std::int64_t Count = 0;
    };

    float _clearThresholdDistance;
    float _clearThresholdAngle;
    Samples _position;
    Samples _angles;
};

}  // namespace kavrel::ARPlan
