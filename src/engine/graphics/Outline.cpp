/*
 * Gives the target object an outline of the same colour.
 */
#include "engine/graphics/Outline.h"

#include "engine/SceneObject.h"

namespace kavrel {

Component* Outline::CloneTo(SceneObject& target) const {
    return &target.AddComponent<Outline>(OutlineColor);
}

}  // namespace kavrel
