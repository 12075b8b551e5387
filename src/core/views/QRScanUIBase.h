#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "engine/ui/Panel.h"

namespace kavrel {

class ARQRProvider;

/// Base of a work mode's scan panel. The AR camera looks for QR codes exactly while it is shown. It closes itself,
/// without running the exit callback, when a download starts.
class QRScanUIBase : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each mode has its own scan panel.")

public:
    using Panel::Panel;

    void Init(IEventHub& eventBus, ARQRProvider& provider);

    /// Shows the panel; `onExit` runs if the user leaves it.
    void Enable(std::function<void()> onExit);

    Q_INVOKABLE void OnExitScanButtonClick();
    Q_INVOKABLE virtual void OnDebugButtonClick() = 0;

private:
    void OnShown() override;
    void OnHidden() override;

    ARQRProvider* _provider = nullptr;
    IEventHub* _eventBus = nullptr;
    std::function<void()> _onExit;
    Subscriptions _subscriptions;
};

}  // namespace kavrel
