#pragma once

#include <optional>

#include "engine/Scene.h"
#include "modes/plan/PlanMessages.h"
#include "modes/plan/building/RoomGeometryBinding.h"
#include "platform/Task.h"

/// Turns a loaded project into scene objects. A step that fails leaves none behind.
namespace kavrel::ARPlan::SceneBuilder {

/// "Scene parent", hidden, holds "Rotation parent", which is turned by half a circle and holds the geometry.
struct SceneBuildResult {
    SceneObject& SceneParent;
    SceneObject& GeometryParent;
    /// None for a project without a room description.
    std::optional<RoomGeometryBinding> GeometryBinding;
};

/// A new, hidden object that holds the project's glTF scene. It is gone if `scene` has closed meanwhile.
Task<WeakRef<SceneObject>> CreateGeometry(Scene& scene, ProjectPtr project);

/// Takes `geometry` over.
SceneBuildResult AssembleScene(const ARProjectInfo& project, SceneObject& geometry);

}  // namespace kavrel::ARPlan::SceneBuilder
