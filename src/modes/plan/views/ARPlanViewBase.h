#pragma once

#include "core/views/ViewBase.h"
#include "modes/plan/building/SceneBuilder.h"

namespace kavrel::ARPlan {

/// Base of the plan mode's two views. Each owns its own copy of the project's scene.
class ARPlanViewBase : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Takes the built scene over.
    virtual void InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) = 0;

    void DestroyCurrentResources() override {
        if (!_sceneRoot) return;
        _sceneRoot->SetActive(false);
        _sceneRoot->Destroy();
        _sceneRoot = {};
    }

protected:
    /// Empty while there is no project.
    WeakRef<SceneObject> _sceneRoot;
};

}  // namespace kavrel::ARPlan
