/*
 * Builds the main menu by first creating its four screens and then connecting them to the engine,
 * the session and the phone's services. The camera overlay and status sheet are shared: the top
 * menu gets both, and the status sheet gets the camera.
 */
#include "app/installers/MainMenuInstaller.h"

#include "shell/debug/DebugIndicator.h"

namespace kavrel {

MainMenuInstaller::MainMenuInstaller(Scene& scene, SharedInstaller& shared)
    : _workmodes(scene, shared.Ui, "Kavrel.Shell", "WorkmodeScreen"),
      _topMenu(scene, shared.Ui, "Kavrel.Shell", "TopMenuBar"),
      _status(scene, shared.Ui, "Kavrel.Shell", "SessionStatusSheet"),
      _camera(scene, shared.Ui, "Kavrel.Shell", "CameraOverlay") {
    Engine& engine = scene.GetEngine();
    const Device& phone = shared.Phone;
    GeneralSettings& settings = shared.Settings.GeneralSettings;

    _workmodes->Init(engine, phone.LinkOpener);
    // Neither the camera nor the status sheet has been initialised yet at this point.
    _topMenu->Init(engine, shared.SessionIntegration, *_camera, *_status);
    _topMenu->DebugControl->Init(settings, engine);
    DebugIndicator::AddTemplate(engine, shared.Ui);
    _status->Init(shared.SessionIntegration, *_camera, settings, phone.LinkOpener);
    _camera->Init({engine, shared.Hub, shared.NativePlugin, shared.SessionIntegration, shared.SceneResolver,
                   phone.Camera, phone.CameraPermission, phone.Lifecycle});
    // Started directly, as this installer has no ARInstallerBase with its InitTooltips.
    _camera->Tooltips->Init(shared.Proxy, engine.GetClock(), shared.Texts, LoadTooltips("menu"));
}

}  // namespace kavrel
