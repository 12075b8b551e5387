#pragma once

#include "core/events/IEventHub.h"
#include "modes/plan/anchoring/KavrelARImageAnchor.h"
#include "modes/plan/views/ARPlanViewBase.h"
#include "platform/device/AppLifecycle.h"

namespace kavrel::ARPlan {

/// Shows the project as a model that stands on its printed plan, open towards the viewer. Says through
/// `PrintSoughtEvent` when it looks for the print.
class PlanView : public ARPlanViewBase {
public:
    PlanView(SceneObject& object, IEventHub& eventBus, KavrelARImageAnchor& imageAnchor, AppLifecycle& lifecycle);

    void InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) override;
    void DestroyCurrentResources() override;
    void SetViewActive(bool active) override;
    bool ViewActive() const override { return _arImageAnchor.ModeEnabled(); }

private:
    void UpdateImpl() override {}
    /// Publishes whether the print is sought, when that changes.
    void UpdatePrintSought();

    IEventHub& _eventBus;
    KavrelARImageAnchor& _arImageAnchor;
    AppLifecycle& _lifecycle;
    bool _printSought = false;
    Connection _anchorMoved;
};

}  // namespace kavrel::ARPlan
