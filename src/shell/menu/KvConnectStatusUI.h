#pragma once

#include "core/settings/GeneralSettings.h"
#include "engine/ui/Panel.h"
#include "platform/device/ILinkOpener.h"
#include "session/service/SessionServiceIntegration.h"
#include "shell/camera/CameraUI.h"

namespace kavrel {

/// Lets the user leave the desktop session, or swap it for another. SessionStatusSheet.qml gives it its looks.
class KvConnectStatusUI : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    using Panel::Panel;

    void Init(SessionServiceIntegration& integration, CameraUI& cameraUi, const GeneralSettings& settings,
              ILinkOpener& links);

    Q_INVOKABLE void OnDisconnectButtonClick();
    Q_INVOKABLE void OnNewConnectionButtonClick();
    Q_INVOKABLE void OnBackButtonClick() { Hide(); }
    Q_INVOKABLE void OnOrluneLinkButtonClick();
    /// There is no page to go to, so it logs an error. Only development builds show its link.
    Q_INVOKABLE void OnHelpLinkButtonClick();

private:
    SessionServiceIntegration* _sessionServiceIntegration = nullptr;
    CameraUI* _cameraUi = nullptr;
    ILinkOpener* _links = nullptr;
    QString _orluneUrl;
};

}  // namespace kavrel
