#pragma once

#include "core/views/ModeSwitchUI.h"
#include "modes/plan/ui/ARPlanQRScanUI.h"
#include "modes/shared/ui/ModeScreen.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel::ARPlan {

/// The plan mode's main screen. It steps aside while the user scans or browses, and while a project loads.
class ARPlanUI : public kavrel::ModeScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::ModeSwitchUI* modeSwitch MEMBER ModeSwitch REQUIRED)
    Q_PROPERTY(kavrel::TooltipController* tooltips MEMBER Tooltips REQUIRED)

public:
    using ModeScreen::ModeScreen;

    void Init(Engine& engine, IEventHub& eventBus, ARPlanQRScanUI& qrScanUI, ItemDirectoryBrowser& itemBrowser,
              ARThermalControlManagement& thermalManagement);

    Q_INVOKABLE void OnScanQrCodeButtonClick();
    Q_INVOKABLE void OnItemBrowserButtonClick();

    /// Shows the screen again when a download has ended: with its project on show, cancelled or failed.
    void ProjectPreparationEnded() { Show(); }

    ModeSwitchUI* ModeSwitch = nullptr;
    TooltipController* Tooltips = nullptr;

private:
    ARPlanQRScanUI* _qrScanUI = nullptr;
    ItemDirectoryBrowser* _itemBrowser = nullptr;
    ARThermalControlManagement* _thermalManagement = nullptr;
};

}  // namespace kavrel::ARPlan
