#pragma once

#include "engine/ui/Panel.h"
#include "platform/Signal.h"

namespace kavrel {

/// An empty item that tells when its parent is shown (true) or hidden.
class TooltipContainerActivityMonitor : public Panel {
public:
    using Panel::Panel;

    Signal<bool> ContainerStateChanged;

private:
    void OnShown() override { ContainerStateChanged.Raise(true); }
    void OnHidden() override { ContainerStateChanged.Raise(false); }
};

}  // namespace kavrel
