#pragma once

#include <memory>
#include <optional>

#include <QSizeF>

#include "core/events/IEventHub.h"
#include "core/plugin/INativePlugin.h"
#include "core/qr/QRCodeSceneResolver.h"
#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "platform/Task.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/ICamera.h"
#include "platform/device/ICameraPermission.h"
#include "session/service/SessionServiceIntegration.h"
#include "shell/camera/CameraPicture.h"
#include "shell/layout/AspectRatioFitter.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel {

/// The main menu's full-screen code scanner. The camera runs only while it is shown.
/// CameraOverlay.qml gives it its looks.
class CameraUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::CameraPicture* image MEMBER Image REQUIRED)
    Q_PROPERTY(kavrel::AspectRatioFitter* ratioFitter MEMBER RatioFitter REQUIRED)
    Q_PROPERTY(QQuickItem* defaultCameraUI MEMBER DefaultCameraUI REQUIRED)
    Q_PROPERTY(QQuickItem* permissionErrorCameraUI MEMBER PermissionErrorCameraUI REQUIRED)
    Q_PROPERTY(kavrel::TooltipController* tooltips MEMBER Tooltips REQUIRED)
    Q_PROPERTY(QString debugSessionId MEMBER DebugSessionId)
    Q_PROPERTY(Mode mode MEMBER _mode NOTIFY modeChanged)

public:
    enum class Mode {
        Undefined,
        KavrelConnect,  ///< joins the session of a session code
        Generic,        ///< opens the work mode that a tile or project code belongs to
    };
    Q_ENUM(Mode)

    /// All of them app-wide.
    struct Services {
        kavrel::Engine& Engine;
        IEventHub& EventBus;
        INativePlugin& NativePlugin;
        SessionServiceIntegration& Session;
        const QRCodeSceneResolver& SceneResolver;
        ICamera& Camera;
        ICameraPermission& Permission;
        AppLifecycle& Lifecycle;
    };

    using Panel::Panel;

    void Init(const Services& services) { _services.emplace(services); }

    /// The only way to open the overlay.
    void Enable(Mode mode);
    /// Starts the camera, or starts it anew, three frames from now.
    void TurnOnCamera();

    Q_INVOKABLE void OnBackButtonClick() { Hide(); }
    /// Both ask again, and open the system settings on a refusal.
    Q_INVOKABLE void OnAdjustPermissionButtonClick();
    Q_INVOKABLE void OnAdjustPermissionButtonClickImpl();
    Q_INVOKABLE void OnDebugButtonClick();

    CameraPicture* Image = nullptr;
    AspectRatioFitter* RatioFitter = nullptr;
    QQuickItem* DefaultCameraUI = nullptr;
    QQuickItem* PermissionErrorCameraUI = nullptr;
    TooltipController* Tooltips = nullptr;
    /// The whole text of the session code that the debug button joins.
    QString DebugSessionId;

signals:
    void modeChanged();

private:
    void OnShown() override;
    void OnHidden() override;

    void CheckPermission(bool openSettingsOnFailure);
    void OnFocusChanged(bool focused);
    void ShowPermissionError(bool shown);

    Task<> StartCamera();
    void StopCamera();
    /// False when the overlay has gone, or its camera was stopped, by then.
    Task<bool> WaitThreeFrames();

    void LateUpdate();
    Task<> LayOutPicture();
    Task<> Decode(QImage picture);
    Task<> OnCodeFound(QString text);

    std::optional<Services> _services;
    Mode _mode = Mode::Undefined;
    std::unique_ptr<ICameraStream> _cameraTexture;
    /// Counts the camera's stops, so that a routine can tell that it is out of date.
    int _cameraRun = 0;
    /// The screen's size, and with it its orientation, and the camera's angle at the last layout.
    std::optional<std::pair<QSizeF, int>> _orientation;
    qint64 _decodedPictureKey = 0;
    bool _qrDecodeInProgress = false;
    bool _isOutOfFocusDueToPermissionPopup = false;
    Connection _frame;
    Connection _focus;
};

}  // namespace kavrel
