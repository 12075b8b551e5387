/*
 * Runs the camera for a full-screen overlay and acts on the codes that it reads. Enable sets the
 * mode and shows the panel, OnShown asks for permission, and a grant leads through TurnOnCamera to
 * StartCamera, which opens the stream three frames later. From then on LateUpdate, run before each
 * render, passes on the newest picture, has it laid out when the size or angle changes, and hands
 * it to a worker for decoding. A decoded text ends in OnCodeFound, where the mode decides what it
 * may do.
 */
#include "shell/camera/CameraUI.h"

#include <utility>

#include <QPointer>
#include <QScopeGuard>

#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "core/qr/OpenSceneForCode.h"
#include "core/util/TextureExtensions.h"
#include "platform/Log.h"
#include "platform/QrDecoder.h"
#include "shell/camera/CameraPermissionWrapper.h"

namespace kavrel {

namespace {

constexpr QSize DefaultCameraSize(3840, 2160);
/// A camera that has not really started yet may hand out a tiny picture.
constexpr int SmallestRealWidth = 100;

}  // namespace

void CameraUI::Enable(Mode mode) {
    _mode = mode;
    emit modeChanged();
    Show();
}

void CameraUI::OnShown() {
    // OnHidden puts the mode back to Undefined, so a plain Show() without Enable ends here.
    if (_mode == Mode::Undefined) throw InvalidOperationError("Use Enable() method");
    if (_mode == Mode::KavrelConnect) _services->EventBus.Publish(ShowKavrelConnectCameraTooltipsEvent(this));
    _frame = _services->Engine.BeforeRender.Connect([this] { LateUpdate(); });
    _focus = _services->Lifecycle.FocusChanged.Connect([this](bool focused) { OnFocusChanged(focused); });
    ShowPermissionError(false);
    _orientation.reset();
    CheckPermission(false);
}

void CameraUI::OnHidden() {
    _frame.Disconnect();
    _focus.Disconnect();
    // Stopping also raises _cameraRun, which ends a start or a layout that is still in its
    // three-frame wait.
    StopCamera();
    _mode = Mode::Undefined;
    emit modeChanged();
}

void CameraUI::OnAdjustPermissionButtonClick() {
    OnAdjustPermissionButtonClickImpl();
}

void CameraUI::OnAdjustPermissionButtonClickImpl() {
    Log::Guarded([this] { CheckPermission(true); });
}

void CameraUI::OnDebugButtonClick() {
    _services->Session.ConnectOrJoinSession(DebugSessionId);
    Hide();
}

void CameraUI::CheckPermission(bool openSettingsOnFailure) {
    // Set before the request, so that a return of focus from the dialog makes OnFocusChanged look
    // at the permission again.
    _isOutOfFocusDueToPermissionPopup = true;
    CameraPermissionWrapper::RequestCameraPermissionImpl(
        _services->NativePlugin, _services->Permission,
        [this, self = QPointer(this), openSettingsOnFailure](bool granted) {
            if (!self || !IsShown()) return;
            if (granted) {
                TurnOnCamera();
                return;
            }
            ShowPermissionError(true);
            if (!openSettingsOnFailure) return;
            // The dialog's own return of focus may have cleared this; the return from the settings must count too.
            _isOutOfFocusDueToPermissionPopup = true;
            _services->NativePlugin.OpenSettings();
        });
}

void CameraUI::OnFocusChanged(bool focused) {
    // The exchange runs only on a gain of focus, so losing focus to the dialog leaves the flag set
    // for the return.
    if (!focused || !std::exchange(_isOutOfFocusDueToPermissionPopup, false)) return;
    if (!_cameraTexture && _services->NativePlugin.HasCameraPermission()) TurnOnCamera();
}

void CameraUI::ShowPermissionError(bool shown) {
    DefaultCameraUI->setVisible(!shown);
    PermissionErrorCameraUI->setVisible(shown);
}

void CameraUI::TurnOnCamera() {
    Spawn(StartCamera());
}

Task<> CameraUI::StartCamera() {
    // This raises _cameraRun before the wait takes its copy. When two starts overlap, the earlier
    // one therefore gets false and only the later one opens the camera.
    StopCamera();
    if (!co_await WaitThreeFrames()) co_return;
    _cameraTexture = _services->Camera.Start(DefaultCameraSize);
    ShowPermissionError(false);
}

void CameraUI::StopCamera() {
    ++_cameraRun;
    _cameraTexture.reset();
    _orientation.reset();
    _decodedPictureKey = 0;
    Image->SetPicture({});
    Image->setVisible(false);
}

Task<bool> CameraUI::WaitThreeFrames() {
    const QPointer self(this);
    const int run = _cameraRun;
    Clock& clock = _services->Engine.GetClock();
    for (int frame = 0; frame < 3; ++frame) co_await clock.EndOfFrame();
    // The pointer is tested first, because _cameraRun cannot be read once the overlay is
    // destroyed.
    co_return self&& _cameraRun == run;
}

void CameraUI::LateUpdate() {
    const QImage picture = _cameraTexture ? _cameraTexture->Picture() : QImage();
    // Without a stream the picture is null and its width 0, so this also guards the uses of
    // _cameraTexture below.
    if (picture.width() < SmallestRealWidth) return;
    Image->SetPicture(picture);

    const std::pair orientation(size(), _cameraTexture->VideoRotationAngle());
    // An empty _orientation differs from every pair, so the first real picture after a start
    // always gets a layout.
    if (std::exchange(_orientation, orientation) != orientation) Spawn(LayOutPicture());
    if (!_qrDecodeInProgress && picture.cacheKey() != _decodedPictureKey) Spawn(Decode(picture));
}

Task<> CameraUI::LayOutPicture() {
    if (!co_await WaitThreeFrames()) co_return;
    // A true result means that no StopCamera came in between, so the stream that LateUpdate saw is
    // still there.
    const QSizeF picture = _cameraTexture->Picture().size();
    if (picture.isEmpty()) co_return;
    Image->setRotation(_cameraTexture->VideoRotationAngle());
    Image->SetMirrored(_cameraTexture->VideoVerticallyMirrored());
    RatioFitter->SetAspectRatio(picture.width() / picture.height());
    // The height takes the overlay's shorter side: on a 1080 by 1920 overlay it is 1080, and a
    // picture turned by 90 degrees then spans the full width.
    Image->setHeight(width() > height() ? height() : width());
    Image->setVisible(true);
}

Task<> CameraUI::Decode(QImage picture) {
    const QPointer self(this);
    _qrDecodeInProgress = true;
    _decodedPictureKey = picture.cacheKey();
    // The guard runs when the whole routine ends, after OnCodeFound too, so no further picture is
    // decoded while a found code is still being handled.
    const auto finish = qScopeGuard([self] {
        if (self) self->_qrDecodeInProgress = false;
    });
    const std::optional<QString> text = co_await RunOnWorker([picture] {
        // A quarter of each side turns 3840 by 2160 into 960 by 540, a sixteenth of the pixels to
        // search.
        return QrDecoder::DecodeColour(
            TextureExtensions::ResizeFast(picture, picture.width() / 4, picture.height() / 4));
    });
    if (self && text) co_await OnCodeFound(*text);
}

Task<> CameraUI::OnCodeFound(QString text) {
    // A copy, because the scene that is loaded takes this overlay away.
    const Services services = *_services;
    // While the overlay is hidden the mode is Undefined, so a text that was decoded too late
    // matches neither branch.
    if (_mode == Mode::KavrelConnect && services.Session.IsSessionQRCode(text)) {
        services.Session.ConnectOrJoinSession(text);
        Hide();
    } else if (_mode == Mode::Generic) {
        const QString scene = services.SceneResolver.ResolveScene(text);
        if (scene.isEmpty()) co_return;
        co_await OpenSceneForCode(&services.Engine, scene);
        // Published only after the awaited opening has finished.
        services.EventBus.Publish(ExternalQrCodeDataReceivedEvent(&services.Engine, text));
    }
}

}  // namespace kavrel
