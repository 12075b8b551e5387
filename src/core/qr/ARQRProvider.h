#pragma once

#include <QImage>

#include "core/events/IEventHub.h"
#include "core/settings/SettingsRecord.h"
#include "tracking/ARCameraManager.h"

namespace kavrel {

/// Looks for QR codes in the AR camera's frames, one frame at a time and off the main thread, and publishes a
/// `NewQRCodeFoundEvent` each time it reads one. One for each scene; it may be destroyed in the middle of a frame's
/// decoding, whose result is then dropped.
class ARQRProvider final : public Referable {
public:
    struct Settings {
        /// The size of the picture that is searched, relative to the camera's.
        float TextureScaleFactor = 0.5F;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.QR.ARQRProvider+Settings", TextureScaleFactor)
    };

    ARQRProvider(ARCameraManager& cameraManager, const Settings& settings, IEventHub& eventBus);

    bool ImageProcessingEnabled() const { return _imageProcessingEnabled; }
    /// Publishes `QRCodeScanningStateChanged` first, also when nothing changes.
    void SetImageProcessingEnabled(bool enabled);

private:
    void OnCameraFrame();
    Task<> Process(CpuImage image);

    const Settings& _settings;
    ARCameraManager& _cameraManager;
    IEventHub& _eventBus;
    bool _imageProcessingEnabled = false;
    bool _isProcessing = false;
    /// Lent to the task while a frame is processed.
    QImage _grayscalePixels;
    Connection _frameReceived;
};

}  // namespace kavrel
