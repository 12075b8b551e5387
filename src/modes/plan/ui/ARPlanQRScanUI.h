#pragma once

#include "core/views/QRScanUIBase.h"

namespace kavrel::ARPlan {

/// The panel that scans for a project's QR code.
class ARPlanQRScanUI : public kavrel::QRScanUIBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QRScanUIBase::QRScanUIBase;

    void OnDebugButtonClick() override {}
};

}  // namespace kavrel::ARPlan
