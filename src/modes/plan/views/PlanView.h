#pragma once

#include "modes/plan/anchoring/KavrelARImageAnchor.h"
#include "modes/plan/views/ARPlanViewBase.h"
#include "platform/device/AppLifecycle.h"

namespace kavrel::ARPlan {

/// Shows the project as a model that stands on its printed plan, open towards the viewer.
class PlanView : public ARPlanViewBase {
public:
    PlanView(SceneObject& object, KavrelARImageAnchor& imageAnchor, AppLifecycle& lifecycle)
        : ARPlanViewBase(object), _arImageAnchor(imageAnchor), _lifecycle(lifecycle) {}

    void InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) override;
    void DestroyCurrentResources() override;
    void SetViewActive(bool active) override;
    bool ViewActive() const override { return _arImageAnchor.ModeEnabled(); }

private:
    void UpdateImpl() override {}

    KavrelARImageAnchor& _arImageAnchor;
    AppLifecycle& _lifecycle;
};

}  // namespace kavrel::ARPlan
