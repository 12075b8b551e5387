#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"

namespace kavrel {

enum class LightType {
    Directional,  ///< shines along its object's forward axis
    Point,
};
enum class LightShadows { None, Hard, Soft };
enum class ShadowResolution { Low, Medium, High };

class Light : public Component {
public:
    explicit Light(SceneObject& object, LightType type = LightType::Directional) : Component(object), Type(type) {}

    LightType Type;
    Color LightColor = Color::White();
    /// In kelvin; it tints `LightColor`.
    std::optional<float> ColorTemperature;
    /// At 1, a white matt surface that faces the light is white.
    float Intensity = 1;
    /// Where a point light has faded to nothing, in world units whatever its object's scale.
    float Range = 10;
    LightShadows Shadows = LightShadows::None;
    ShadowResolution Resolution = ShadowResolution::Medium;

private:
    Component* CloneTo(SceneObject& target) const override;
};

}  // namespace kavrel
