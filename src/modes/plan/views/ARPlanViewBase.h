#pragma once

#include <utility>

#include "core/views/ViewBase.h"
#include "modes/plan/building/SceneBuilder.h"

namespace kavrel::ARPlan {

/// Base of the plan mode's two views. Each owns its own copy of the project's scene.
class ARPlanViewBase : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Takes the built scene over. An override calls this first.
    virtual void InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) {
        CurrentProject = std::move(newProject);
        _sceneRoot = &sceneBuildResult.SceneParent;
    }

    void DestroyCurrentResources() override {
        CurrentProject.reset();
        if (!_sceneRoot) return;
        _sceneRoot->SetActive(false);
        _sceneRoot->Destroy();
        _sceneRoot = {};
    }

    /// Null while there is none.
    ProjectPtr CurrentProject;

protected:
    /// Empty while there is no project.
    WeakRef<SceneObject> _sceneRoot;
};

}  // namespace kavrel::ARPlan
