#pragma once

#include "core/ar/ARPointReticle.h"
#include "shell/skin/SkinManager.h"
#include "tracking/ARPlaneMeshVisualizer.h"

namespace kavrel {

/// The looks that the work modes share in the 3D picture, in the skin's colours. A copy shares the materials.
///
///     const ARLooks looks(SkinManager::Of(ui.Qml()));
///     planeManager.PlaneTemplate = [looks](SceneObject& plane) { looks.AddDetectedPlane(plane); };
///     resources.AddTemplate("ARTile/ARPointReticle", [looks](SceneObject& object) { looks.AddPointReticle(object); });
class ARLooks {
public:
    explicit ARLooks(const SkinManager& skin);

    /// A faint veil with a dot every ten centimetres, for an object with an `ARPlane`. Its shader fades the edge out
    /// if another component feathers the mesh.
    ARPlaneMeshVisualizer& AddDetectedPlane(SceneObject& plane) const;

    /// A ring on the floor with a pin that ends in the tip; highlighted, it is larger and filled. It is drawn over
    /// everything, and has no collider.
    ARPointReticle& AddPointReticle(SceneObject& object) const;

private:
    std::shared_ptr<Material> _plane;
    std::shared_ptr<Material> _rim;
    std::shared_ptr<Material> _line;
    std::shared_ptr<Material> _accent;
    std::shared_ptr<Material> _fill;
};

}  // namespace kavrel
