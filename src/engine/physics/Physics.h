#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/Layers.h"
#include "engine/physics/Collider.h"

namespace kavrel {

struct RaycastHit {
    /// Empty once the collider has been destroyed, which a hit kept from an earlier frame must expect.
    WeakRef<Collider> HitCollider;
    Vec3 Point{};
    float Distance = 0;

    SceneObject* Object() const { return HitCollider ? &HitCollider->Object() : nullptr; }
};

/// Ray casts against the active colliders of all open scenes.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// One hit for each collider that is met, nearest first.
std::vector<RaycastHit> RaycastAll(const Engine& engine, const Ray& ray, float maxDistance = Unlimited,
                                   LayerMask layers = LayerMask::All());

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Engine& engine, const Ray& ray, float maxDistance = Unlimited,
                                  LayerMask layers = LayerMask::All());

/// Fills `results` with the nearest hits that fit, and returns how many that is. It allocates nothing.
int RaycastNonAlloc(const Engine& engine, const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                    LayerMask layers);

}  // namespace Physics
}  // namespace kavrel
