#pragma once

#include "tracking/ARPlane.h"
#include "tracking/ARPlaneMeshVisualizer.h"

namespace kavrel::ARMeasure {

/// Fades a plane out towards its edge, for the `FeatheredPlane` shader.
class ARFeatheredPlaneMeshVisualizer : public ARPlaneVisualizer {
public:
    /// `meshVisualizer` draws the plane of the same object.
    ARFeatheredPlaneMeshVisualizer(SceneObject& object, ARPlaneMeshVisualizer& meshVisualizer);

    /// Of the faded band, in metres.
    float FeatheringWidth = 0.2F;

private:
    void OnEnable() override;
    void OnDisable() override { _boundaryChanged.Disconnect(); }
    void GenerateBoundaryUvs();

    ARPlane& _plane;
    ARPlaneMeshVisualizer& _meshVisualizer;
    Connection _boundaryChanged;
};

}  // namespace kavrel::ARMeasure
