/*
 * Owns the flow from a downloaded project to the two views that show it. BuildProject cancels the
 * build before it, clears both views, awaits the geometry, and lets AssembleViews give each view
 * its own copy of the scene. It then announces completion and activates the view that the project
 * asks for. The cancellation source in _build ties a running build to the latest download and to
 * this object's life.
 */
#include "modes/plan/views/ViewManager.h"

#include <utility>

#include "core/events/messages/TooltipMessages.h"
#include "core/logging/KvLog.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

void Trace(const char* message) {
    KvLog::LogTrace("ViewManager", "OnNewProjectDownloadedEvent", message);
}

}  // namespace

ViewManager::ViewManager(SceneObject& object, IEventHub& eventBus, const ARRig& rig, KavrelARImageAnchor& imageAnchor,
                         KavrelARVirtualPlaneAnchor& planeAnchor, PlayerInput& playerInput, AppLifecycle& lifecycle)
    : Component(object),
      _eventBus(eventBus),
      _session(rig.Session),
      _planView(object.CreateChild("Plan View").AddComponent<PlanView>(eventBus, imageAnchor, lifecycle)),
      _oneToOneView(
          object.CreateChild("One To One View")
              .AddComponent<OneToOneView>(eventBus, planeAnchor, rig.RaycastManager, playerInput, lifecycle)) {
    _subscriptions.Add(eventBus, this, &ViewManager::OnNewProjectDownloadedEvent);
    _subscriptions.Add(eventBus, this, &ViewManager::OnARModeSwitch);
    // A new download makes a running build pointless. The build notices once its geometry is
    // ready, and discards it.
    _subscriptions.Add<DataDownloadStartedEvent>(eventBus, [this] { _build.Cancel(); });
}

void ViewManager::SetPlanViewActive() {
    // The other view is switched off first, so the two are not active together.
    _oneToOneView.SetViewActive(false);
    _planView.SetViewActive(true);
}

void ViewManager::SetOneToOneViewActive() {
    _planView.SetViewActive(false);
    _oneToOneView.SetViewActive(true);
}

void ViewManager::OnDestroy() {
    // Unsubscribing comes first, so that no event can start another build during the teardown.
    _subscriptions.Clear();
    _build.Cancel();
    DestroyCurrentResources();
    _session.Reset();
}

void ViewManager::OnARModeSwitch(const ARModeSwitchEvent& message) {
    message.Content == ARToggleMode::Right ? SetOneToOneViewActive() : SetPlanViewActive();
}

void ViewManager::OnNewProjectDownloadedEvent(const NewARPlanProjectDownloadedEvent& message) {
    // BuildProject takes the pointer by value, so its coroutine keeps the project alive after the
    // message is gone.
    Spawn(BuildProject(message.Content));
}

Task<> ViewManager::BuildProject(ProjectPtr project) {
    // It is also cancelled when this manager goes, so while it is not, `this` is safe to use.
    const CancellationSource build;
    // The local copy shares its state with _build. A later build replaces the member, but this one
    // can still tell that it was cancelled.
    std::exchange(_build, build).Cancel();
    DestroyCurrentResources();

    try {
        Trace("Geometry build started...");
        const WeakRef<SceneObject> geometry = co_await SceneBuilder::CreateGeometry(GetScene(), project);
        // Neither view owns the geometry yet, so a cancelled build has to destroy it here.
        if (build.IsCancellationRequested()) {
            if (geometry) geometry->Destroy();
            co_return;
        }
        Trace("Geometry build finished.");
        AssembleViews(project, *geometry);
    } catch (const std::exception& error) {
        // A cancelled build fails silently: the views may already belong to its successor, and
        // clearing them would remove the newer project.
        if (build.IsCancellationRequested()) co_return;
        Log::Error("Project " + project->Metadata().Id + " cannot be shown. " + error.what());
        DestroyCurrentResources();
        // There is no room left to place.
        _eventBus.Publish(HideOneToOneModeTooltipEvent(this));
        _eventBus.Publish(DownloadErrorEvent(this));
        co_return;
    }

    // Published before the switch below, which may still announce a search for the print. The
    // loading overlay reads that state only once the room is drawn.
    _eventBus.Publish(PreparationCompleteEvent(this));
    project->ProjectStartsInOneToOneMode ? SetOneToOneViewActive() : SetPlanViewActive();
}

void ViewManager::AssembleViews(const ProjectPtr& project, SceneObject& geometry) {
    Trace("Scene assembly started...");
    geometry.Name = "Image Mode Geometry";
    const auto model = SceneBuilder::AssembleScene(*project, geometry);
    // Copied before the plan view hides the ceiling.
    SceneObject& twin = geometry.Clone();
    twin.Name = "One To One Mode Geometry";
    // Assembled a second time, so that the full-scale result refers to the twin's objects and
    // either view can change or destroy its scene alone.
    const auto fullScale = SceneBuilder::AssembleScene(*project, twin);
    Trace("Scene assembly finished.");

    _planView.InitializeProject(project, model);
    _oneToOneView.InitializeProject(project, fullScale);
}

// Also runs before the first project, when the views have no scene root and the base class returns
// early.
void ViewManager::DestroyCurrentResources() {
    _planView.DestroyCurrentResources();
    _oneToOneView.DestroyCurrentResources();
}

}  // namespace kavrel::ARPlan
