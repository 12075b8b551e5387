#include "modes/measure/detection/ARFeatheredPlaneMeshVisualizer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/graphics/Shaders.h"

namespace kavrel::ARMeasure {

ARFeatheredPlaneMeshVisualizer::ARFeatheredPlaneMeshVisualizer(SceneObject& object,
                                                               ARPlaneMeshVisualizer& meshVisualizer)
    : ARPlaneVisualizer(object), _plane(*object.GetComponent<ARPlane>()), _meshVisualizer(meshVisualizer) {}

void ARFeatheredPlaneMeshVisualizer::OnEnable() {
    _boundaryChanged = _plane.BoundaryChanged.Connect([this] { GenerateBoundaryUvs(); });
    // A plane that becomes the floor may have reached its final outline while it was not drawn.
    GenerateBoundaryUvs();
}

void ARFeatheredPlaneMeshVisualizer::GenerateBoundaryUvs() {
    MeshData data = _meshVisualizer.GetMesh().Data();
    if (data.Vertices.empty()) return;

    // u is 0 at the centre, which is the last vertex, and passes 1 where the band begins.
    data.Uvs1.assign(data.Vertices.size(), Vec2(0));
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < data.Vertices.size(); ++i) {
        const float distance = glm::distance(data.Vertices[i], data.Vertices.back());
        data.Uvs1[i].x = distance / std::max(distance - FeatheringWidth, 0.001F);
        shortest = std::min(shortest, data.Uvs1[i].x);
    }
    _meshVisualizer.GetRenderer().OwnMaterial().SetFloat(Shaders::Property::ShortestUVMapping, shortest);
    _meshVisualizer.GetMesh().Set(std::move(data));
}

}  // namespace kavrel::ARMeasure
