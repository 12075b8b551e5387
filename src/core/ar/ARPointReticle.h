#pragma once

#include "engine/SceneObject.h"

namespace kavrel {

/// Marks a point on the floor, in a normal or a highlighted look. Its three parts are objects below its own.
class ARPointReticle : public Component {
public:
    ARPointReticle(SceneObject& object, SceneObject& tip, SceneObject& reticle, SceneObject& highlightReticle)
        : Component(object), Tip(tip), Reticle(reticle), HighlightReticle(highlightReticle) {}

    void SetHighlighted(bool highlighted) {
        Reticle.SetActive(!highlighted);
        HighlightReticle.SetActive(highlighted);
    }

    /// In the world. Labels and icons that belong to the reticle are shown here.
    Vec3 TipPosition() const { return Tip.Position(); }

    SceneObject& Tip;
    SceneObject& Reticle;
    SceneObject& HighlightReticle;
};

}  // namespace kavrel
