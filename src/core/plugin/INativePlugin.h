#pragma once

namespace kavrel {

/// The two things that the app asks of the operating system directly. For the main thread.
class INativePlugin {
public:
    virtual ~INativePlugin() = default;

    /// Must succeed before the others are called.
    virtual void Init() = 0;
    /// Opens the app's page in the system settings.
    virtual void OpenSettings() = 0;
    virtual bool HasCameraPermission() = 0;
};

}  // namespace kavrel
