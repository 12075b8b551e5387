#pragma once

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "modes/plan/anchoring/KavrelARVirtualPlaneAnchor.h"
#include "modes/plan/views/ARPlanViewBase.h"
#include "platform/device/AppLifecycle.h"
#include "tracking/ARRaycastManager.h"

namespace kavrel::ARPlan {

/// Shows the project at full scale. Once the floor is mapped, each tap puts the room around the user: its centre under
/// the phone, the top of its plan ahead.
class OneToOneView : public ARPlanViewBase {
public:
    /// World units to a metre of the project. The scene's session origin must have the same scale.
    static constexpr float SCALE_MULTIPLIER = 100;

    OneToOneView(SceneObject& object, IEventHub& eventBus, KavrelARVirtualPlaneAnchor& planeAnchor,
                 ARRaycastManager& raycastManager, PlayerInput& playerInput, AppLifecycle& lifecycle);

    void InitializeProject(ProjectPtr newProject, const SceneBuilder::SceneBuildResult& sceneBuildResult) override;
    void SetViewActive(bool active) override;
    bool ViewActive() const override { return _planeAnchor.ModeEnabled(); }

private:
    void UpdateImpl() override {}
    void OnAction() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnvironmentMapped();
    void OnQrCodeScanningStateChanged(const QRCodeScanningStateChanged& message);

    IEventHub& _eventBus;
    KavrelARVirtualPlaneAnchor& _planeAnchor;
    ARRaycastManager& _raycastManager;
    PlayerInput& _playerInput;
    AppLifecycle& _lifecycle;
    bool _environmentMapped = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlan
