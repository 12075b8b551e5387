#pragma once

#include <QString>

namespace kavrel::TileUrlHelper {

/// The link text of a tile. `qrPrefix` is `GeneralSettings::ARTileQRCodePrefix`.
inline QString GetTileQrCodeUrl(const QString& qrPrefix, const QString& tileId) {
    return "https://" + qrPrefix + "/t:" + tileId;
}

}  // namespace kavrel::TileUrlHelper
