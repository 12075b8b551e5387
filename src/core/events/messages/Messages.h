#pragma once

#include <QString>

#include "core/events/Message.h"
#include "platform/CancellationSource.h"

// The messages that several modes share. One that carries a type of a later layer lives with that type.
namespace kavrel {

enum class ARToggleMode { Left, Right };

/// Selects the left or the right view of a work mode.
struct ARModeSwitchEvent : Message<"ARModeSwitchEvent", ARToggleMode> {
    using ARToggleMode = kavrel::ARToggleMode;
    using Message::Message;
};

/// A download of the chosen item has started; the source cancels it.
using DataDownloadStartedEvent = Message<"DataDownloadStartedEvent", CancellationSource>;
using DownloadCancelledEvent = Message<"DownloadCancelledEvent">;
using DownloadErrorEvent = Message<"DownloadErrorEvent">;
/// How far the download of a project is, 0 to 1.
using DownloadProgressEvent = Message<"DownloadProgressEvent", float>;
/// The chosen item or project is built and shown. Every mode sends it, whatever its name says.
using PreparationCompleteEvent = Message<"ARPlan.PreparationCompleteEvent">;

/// A QR text or launch link that arrived outside the work mode's scene.
using ExternalQrCodeDataReceivedEvent = Message<"ExternalQrCodeDataReceivedEvent", QString>;
/// The text of a QR code that the AR camera saw.
using NewQRCodeFoundEvent = Message<"NewQRCodeFoundEvent", QString>;
/// Scanning with the AR camera is being switched on or off.
using QRCodeScanningStateChanged = Message<"QRCodeScanningStateChanged", bool>;

/// A rotation panel was opened or closed.
using RotationModeStateChanged = Message<"RotationModeStateChanged", bool>;
/// One step of the roller drum.
using RotationValueChangedEvent = Message<"RotationValueChangedEvent", float>;

/// The tiling mode is applying, or has finished applying, an update of the linked desktop session.
using KvConnectSessionUpdateInProgressEvent = Message<"KvConnectSessionUpdateInProgressEvent", bool>;

}  // namespace kavrel
