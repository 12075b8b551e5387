#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace kavrel {

/// While it is enabled, a line is drawn around its object's renderers, over everything else. Outlines of one colour
/// merge into a single contour.
class Outline : public Component {
public:
    explicit Outline(SceneObject& object, Color color = Color::White()) : Component(object), OutlineColor(color) {}

    Color OutlineColor;

private:
    Component* CloneTo(SceneObject& target) const override;
};

/// On the camera's object: how all outlines look. They are drawn without one too.
class OutlineEffect : public Component {
public:
    using Component::Component;

    /// How much of its outline's colour covers an outlined thing, 0 to 1.
    float FillAmount = 0;
};

}  // namespace kavrel
