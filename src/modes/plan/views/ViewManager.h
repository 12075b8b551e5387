#pragma once

#include "core/events/Subscriptions.h"
#include "modes/plan/views/OneToOneView.h"
#include "modes/plan/views/PlanView.h"
#include "platform/CancellationSource.h"
#include "tracking/ARRig.h"

namespace kavrel::ARPlan {

/// Owns the two views, switches between them, and builds a scene for each from every downloaded project. A build ends
/// in `PreparationCompleteEvent` or `DownloadErrorEvent`, unless a newer download supersedes it.
class ViewManager : public Component {
public:
    ViewManager(SceneObject& object, IEventHub& eventBus, const ARRig& rig, KavrelARImageAnchor& imageAnchor,
                KavrelARVirtualPlaneAnchor& planeAnchor, PlayerInput& playerInput, AppLifecycle& lifecycle);

    void SetPlanViewActive();
    void SetOneToOneViewActive();

private:
    void OnDestroy() override;
    void OnARModeSwitch(const ARModeSwitchEvent& message);
    void OnNewProjectDownloadedEvent(const NewARPlanProjectDownloadedEvent& message);
    Task<> BuildProject(ProjectPtr project);
    void AssembleViews(const ProjectPtr& project, SceneObject& geometry);
    void DestroyCurrentResources();

    IEventHub& _eventBus;
    ARSession& _session;
    PlanView& _planView;
    OneToOneView& _oneToOneView;
    CancellationSource _build;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlan
