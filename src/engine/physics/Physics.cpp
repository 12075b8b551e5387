/*
 * All casts go through `RaycastNonAlloc`, which keeps the caller's span sorted by distance as it
 * meets colliders; the other two only choose the size of that span.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/Engine.h"

namespace kavrel::Physics {

int RaycastNonAlloc(const Engine& engine, const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                    LayerMask layers) {
    auto end = results.begin();
    for (Collider* collider : engine.Active<Collider>()) {
        if (!layers.Contains(collider->Object().ObjectLayer)) continue;
        const auto distance = collider->Raycast(ray);
        if (!distance || *distance > maxDistance) continue;

        // Only the part before `end` is filled. With room for two and hits at 2 and 5, one at 3
        // replaces the 5, while one at 6 finds its place past the span and is dropped. An empty
        // span drops every hit.
        const auto place = std::ranges::upper_bound(results.begin(), end, *distance, {}, &RaycastHit::Distance);
        if (place == results.end()) continue;
        if (end != results.end()) ++end;
        std::move_backward(place, end - 1, end);
        *place = {collider, ray.GetPoint(*distance), *distance};
    }
    return static_cast<int>(end - results.begin());
}

std::vector<RaycastHit> RaycastAll(const Engine& engine, const Ray& ray, float maxDistance, LayerMask layers) {
    // One slot for each active collider, so no hit is dropped.
    std::vector<RaycastHit> hits(engine.Active<Collider>().size());
    hits.resize(static_cast<std::size_t>(RaycastNonAlloc(engine, ray, hits, maxDistance, layers)));
    return hits;
}

std::optional<RaycastHit> Raycast(const Engine& engine, const Ray& ray, float maxDistance, LayerMask layers) {
    RaycastHit hit;
    if (RaycastNonAlloc(engine, ray, {&hit, 1}, maxDistance, layers) == 0) return std::nullopt;
    return hit;
}

}  // namespace kavrel::Physics
