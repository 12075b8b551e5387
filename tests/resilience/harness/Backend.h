#pragma once

#include <atomic>
#include <chrono>

#include "app/AppSettings.h"
#include "demo/DemoServices.h"
#include "support/TempPaths.h"

namespace kavrel::test {

/// What outlasts a run of the app: its two folders, the demo services on free ports, and settings that point at them.
struct Backend {
    Backend();

    void EmptyCache() const;

    TempPaths Paths;
    /// The desktop session changes its floor only when this is moved on.
    std::atomic<std::chrono::milliseconds> SessionAge{};
    demo::DemoServices Services;
    demo::Traffic& Traffic = Services.Traffic();
    AppSettings Settings;
};

}  // namespace kavrel::test
