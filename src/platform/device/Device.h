#pragma once

#include "platform/AppPaths.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/IActivityBridge.h"
#include "platform/device/ICamera.h"
#include "platform/device/ICameraPermission.h"
#include "platform/device/ILinkOpener.h"
#include "platform/device/IReachability.h"
#include "platform/device/IShareSheet.h"

namespace kavrel {

/// What a phone gives the app, besides its screen and its tracking service. Only installers take the whole of it.
struct Device {
    AppPaths Paths;
    AppLifecycle& Lifecycle;
    ICamera& Camera;
    ICameraPermission& CameraPermission;
    IActivityBridge& ActivityBridge;
    IShareSheet& ShareSheet;
    ILinkOpener& LinkOpener;
    IReachability& Reachability;
};

}  // namespace kavrel
