/*
 * Passes the session panel's buttons on to the session service, the camera overlay and the link
 * opener. Init has to come first, since it sets the pointers that they use.
 */
#include "shell/menu/KvConnectStatusUI.h"

#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel {

void KvConnectStatusUI::Init(SessionServiceIntegration& integration, CameraUI& cameraUi,
                             const GeneralSettings& settings, ILinkOpener& links) {
    _sessionServiceIntegration = &integration;
    _cameraUi = &cameraUi;
    _links = &links;
    // A copy, so a later change to the setting does not reach this panel.
    _orluneUrl = settings.OrluneLandingPageUrl;
}

void KvConnectStatusUI::OnDisconnectButtonClick() {
    _sessionServiceIntegration->DisconnectSession();
    Hide();
}

void KvConnectStatusUI::OnNewConnectionButtonClick() {
    // The old session ends before the scan begins, so leaving the scanner does not bring it back.
    _sessionServiceIntegration->DisconnectSession();
    _cameraUi->Enable(CameraUI::Mode::KavrelConnect);
    Hide();
}

void KvConnectStatusUI::OnOrluneLinkButtonClick() {
    _links->Open(_orluneUrl);
}

void KvConnectStatusUI::OnHelpLinkButtonClick() {
    Log::Guarded([] { throw NotImplementedError("The session panel's help link is not implemented."); });
}

}  // namespace kavrel
