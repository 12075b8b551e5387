#pragma once

#include <cmath>

namespace kavrel::KavrelMath::MathHelper {

/// False when either value is NaN.
inline bool EpsilonEquals(float value, float other, float epsilon) {
    return std::abs(value - other) <= epsilon;
}

}  // namespace kavrel::KavrelMath::MathHelper
