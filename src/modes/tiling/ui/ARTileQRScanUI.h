#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/views/QRScanUIBase.h"

namespace kavrel::ARTile {

/// The tiling mode's scan panel, which has no debug action.
class ARTileQRScanUI : public QRScanUIBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QRScanUIBase::QRScanUIBase;

    void OnDebugButtonClick() override {}
};

}  // namespace kavrel::ARTile
