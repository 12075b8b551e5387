/*
 * Gives the target object a light with this one's settings; the type goes in through the
 * constructor, the rest is assigned afterwards.
 */
#include "engine/graphics/Light.h"

#include "engine/SceneObject.h"

namespace kavrel {

Component* Light::CloneTo(SceneObject& target) const {
    auto& twin = target.AddComponent<Light>(Type);
    twin.LightColor = LightColor;
    twin.ColorTemperature = ColorTemperature;
    twin.Intensity = Intensity;
    twin.Range = Range;
    twin.Shadows = Shadows;
    twin.Resolution = Resolution;
    return &twin;
}

}  // namespace kavrel
