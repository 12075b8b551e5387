/*
 * Connects the plan mode's screen to the scan panel, the item catalogue and the mode switch; Init
 * has to run before either button handler, as both dereference what it stores.
 */
#include "modes/plan/ui/ARPlanUI.h"

#include "platform/Log.h"

namespace kavrel::ARPlan {

void ARPlanUI::Init(Engine& engine, IEventHub& eventBus, ARPlanQRScanUI& qrScanUI, ItemDirectoryBrowser& itemBrowser,
                    ARThermalControlManagement& thermalManagement) {
    ModeScreen::Init(engine, eventBus);
    // Kept as plain pointers, not owned, so all three must outlive their use here.
    _qrScanUI = &qrScanUI;
    _itemBrowser = &itemBrowser;
    _thermalManagement = &thermalManagement;
    HideDuringDownloads([this] { ProjectPreparationEnded(); });
    ModeSwitch->Init(eventBus);
}

void ARPlanUI::OnScanQrCodeButtonClick() {
    OpenScanPanel(*_qrScanUI);
}

void ARPlanUI::OnItemBrowserButtonClick() {
    Log::Guarded([this] { OpenCatalogue(*_itemBrowser, *_thermalManagement, AfterPick::StayHidden); });
}

}  // namespace kavrel::ARPlan
