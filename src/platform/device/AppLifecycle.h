#pragma once

#include <QString>

#include "platform/Signal.h"

namespace kavrel {

/// What the operating system and the running app tell each other. The device owns it.
struct AppLifecycle {
    /// The link that launched the app, or empty.
    QString LaunchLink;
    /// A link brought the running app to the front.
    Signal<const QString&> LinkActivated;
    /// The app gained (true) or lost the focus, as it does around a system dialog.
    Signal<bool> FocusChanged;
    /// Set by the app: the screen must not go to sleep.
    bool KeepScreenAwake = false;
};

}  // namespace kavrel
