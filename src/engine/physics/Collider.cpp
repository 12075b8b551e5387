/*
 * Takes a world ray into the object's frame, where the subclass intersects it; solids share
 * `EnterConvex` for that.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/SceneObject.h"

namespace kavrel {

std::optional<float> Collider::Raycast(const Ray& ray) const {
    if (glm::determinant(Object().LocalToWorld()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(Object().LocalToWorld());
    // The direction is not normalised again, so the multiple found there holds in world space too.
    return IntersectLocal(TransformPoint(toLocal, ray.Origin), glm::mat3(toLocal) * ray.Direction);
}

std::optional<float> Collider::EnterConvex(std::span<const Vec4> planes, Vec3 origin, Vec3 direction) {
    // Stays negative for a ray from inside, which is thus no hit. From z = -3 along +z, a box with
    // half size 1 is entered at 2 / 1 = 2 and left at -4 / -1 = 4: a hit at 2.
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (const Vec4 plane : planes) {
        const float outside = glm::dot(plane, Vec4(origin, 1));
        const float approach = -glm::dot(Vec3(plane), direction);
        if (approach > 0) {
            enter = std::max(enter, outside / approach);
        } else if (approach < 0) {
            leave = std::min(leave, outside / approach);
        } else if (outside > 0) {
            return std::nullopt;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

}  // namespace kavrel
