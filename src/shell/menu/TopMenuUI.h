#pragma once

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "session/service/SessionServiceIntegration.h"
#include "shell/camera/CameraUI.h"
#include "shell/debug/Egg.h"
#include "shell/menu/KvConnectStatusUI.h"

namespace kavrel {

/// The main menu's top bar: the desktop session, the code scanner and the help. TopMenuBar.qml gives it its looks.
class TopMenuUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* kvConnectActivityIndicator MEMBER KvConnectActivityIndicator REQUIRED)
    Q_PROPERTY(kavrel::Egg* debugControl MEMBER DebugControl REQUIRED)

public:
    using Panel::Panel;

    void Init(Engine& engine, const SessionServiceIntegration& integration, CameraUI& cameraUI,
              KvConnectStatusUI& statusUI);

    Q_INVOKABLE void OnKvConnectButtonClick();
    Q_INVOKABLE void OnScanQrCodeButtonClick();
    Q_INVOKABLE void OnHelpButtonClick();

    QQuickItem* KvConnectActivityIndicator = nullptr;
    /// Hides behind the app's logo.
    Egg* DebugControl = nullptr;

private:
    void OnShown() override;
    void OnHidden() override { _frame.Disconnect(); }
    void UpdateIndicator();

    Engine* _engine = nullptr;
    const SessionServiceIntegration* _kvConnectIntegration = nullptr;
    CameraUI* _cameraUI = nullptr;
    KvConnectStatusUI* _statusUI = nullptr;
    Connection _frame;
};

}  // namespace kavrel
