/*
 * Describes the box as six planes around its centre and leaves the intersection to `EnterConvex`.
 */
#include "engine/physics/BoxCollider.h"

#include <array>

namespace kavrel {

std::optional<float> BoxCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
    // A negative size would put the planes' inner sides apart, leaving no solid between them.
    const Vec3 half = glm::abs(Size) / 2.0F;
    const std::array<Vec4, 6> faces{Vec4(1, 0, 0, -half.x),  Vec4(-1, 0, 0, -half.x), Vec4(0, 1, 0, -half.y),
                                    Vec4(0, -1, 0, -half.y), Vec4(0, 0, 1, -half.z),  Vec4(0, 0, -1, -half.z)};
    return EnterConvex(faces, origin - Center, direction);
}

}  // namespace kavrel
