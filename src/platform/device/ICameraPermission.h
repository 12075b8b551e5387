#pragma once

#include <functional>

namespace kavrel {

class ICameraPermission {
public:
    enum class Answer { Granted, Denied, DeniedForGood };

    virtual ~ICameraPermission() = default;

    virtual bool IsGranted() const = 0;
    /// Asks the user. The app loses focus while the system's dialog is up; `onAnswer` runs once, on the main thread.
    virtual void Request(std::function<void(Answer)> onAnswer) = 0;
};

}  // namespace kavrel
