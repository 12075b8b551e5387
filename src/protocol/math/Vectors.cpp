/*
 * Implements the hashes, texts and length comparison of the vectors. The hashes take each
 * component through `Bits`, which gives values that count as equal one bit pattern.
 */
#include "protocol/math/Vectors.h"

#include <bit>
#include <limits>

namespace kavrel::KavrelMath {
namespace {

// Unsigned, so that the arithmetic on it wraps.
std::uint32_t Bits(float value) {
    // 0.0 and -0.0 compare equal but differ in their sign bit, so both become 0. NaN has many bit
    // patterns, which all become that of infinity.
    if (value == 0) return 0;
    return std::bit_cast<std::uint32_t>(std::isnan(value) ? std::numeric_limits<float>::infinity() : value);
}

}  // namespace

std::int32_t Float2::Hash() const {
    return static_cast<std::int32_t>((Bits(X) * -789U - 514428U) ^ (Bits(Y) * 892U + 36572U));
}

QString Float2::ToString() const {
    return QStringLiteral("X:%1 Y:%2").arg(X).arg(Y);
}

int Float3::CompareTo(Float3 other) const {
    // Equally long vectors give 0 even when they differ, such as (3,0,0) and (0,3,0). A NaN
    // difference gives 0 too.
    const float difference = LengthSquared() - other.LengthSquared();
    return static_cast<int>(difference > 0) - static_cast<int>(difference < 0);
}

std::int32_t Float3::Hash() const {
    return static_cast<std::int32_t>((Bits(X) * -471U - 67824U) ^ (Bits(Y) * 712U + 36312U) ^
                                     (Bits(Z) * 139U + 45731U));
}

QString Float3::ToString() const {
    return QStringLiteral("X:%1 Y:%2 Z:%3").arg(X).arg(Y).arg(Z);
}

std::int32_t Float4::Hash() const {
    return static_cast<std::int32_t>(Bits(X) + Bits(Y) + Bits(Z) + Bits(W));
}

QString Float4::ToString() const {
    return QStringLiteral("X:%1 Y:%2 Z:%3 W:%4").arg(X).arg(Y).arg(Z).arg(W);
}

}  // namespace kavrel::KavrelMath
