/*
 * Each camera frame starts a task that shrinks the image to grey, decodes it on a worker and
 * publishes any text found. Frames that arrive while a task is busy are dropped, not queued. After
 * each wait the task checks that the provider still exists before touching its members.
 */
#include "core/qr/ARQRProvider.h"

#include <utility>

#include <QScopeGuard>

#include "core/events/messages/Messages.h"
#include "platform/QrDecoder.h"

namespace kavrel {

ARQRProvider::ARQRProvider(ARCameraManager& cameraManager, const Settings& settings, IEventHub& eventBus)
    : _settings(settings),
      _cameraManager(cameraManager),
      _eventBus(eventBus),
      _frameReceived(cameraManager.FrameReceived.Connect([this](const LightEstimate&) { OnCameraFrame(); })) {}

void ARQRProvider::SetImageProcessingEnabled(bool enabled) {
    // Subscribers run while ImageProcessingEnabled() still gives the old value, so they must take
    // the new one from the event.
    _eventBus.Publish(QRCodeScanningStateChanged(this, enabled));
    _imageProcessingEnabled = enabled;
}

void ARQRProvider::OnCameraFrame() {
    if (!_imageProcessingEnabled || _isProcessing) return;
    if (auto image = _cameraManager.TryAcquireLatestCpuImage()) Spawn(Process(std::move(*image)));
}

Task<> ARQRProvider::Process(CpuImage image) {
    const WeakRef self(this);
    _isProcessing = true;
    // Clears the flag on every way out, exceptions included; otherwise no later frame would be
    // processed. The weak reference covers a provider destroyed meanwhile.
    const auto done = qScopeGuard([self] {
        if (self) self->_isProcessing = false;
    });

    const auto scaled = [&](int length) {
        // Truncates: at a factor of 0.5, a length of 641 becomes 320.
        return static_cast<int>(static_cast<float>(length) * _settings.TextureScaleFactor);
    };
    const QSize size(scaled(image.Width()), scaled(image.Height()));
    QImage grey = co_await image.ConvertAsync({.OutputSize = size, .MirrorVertically = true},
                                              std::exchange(_grayscalePixels, {}));
    if (!self || grey.isNull()) co_return;

    // `grey` lives in the coroutine, not in the provider, so the worker can go on reading it after
    // the provider is gone.
    const auto text = co_await RunOnWorker([&grey] { return QrDecoder::DecodeGrey(grey); });
    if (!self) co_return;
    _grayscalePixels = std::move(grey);
    if (text) _eventBus.Publish(NewQRCodeFoundEvent(this, *text));
}

}  // namespace kavrel
