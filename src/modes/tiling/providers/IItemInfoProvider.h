#pragma once

#include <QString>

#include "catalogue/items/ItemInfoBase.h"
#include "platform/Task.h"

namespace kavrel::ARTile {

/// Turns the text of a QR code or a link into the item that it stands for. It must outlive its tasks.
class IItemInfoProvider {
public:
    virtual ~IItemInfoProvider() = default;

    virtual Task<ItemPtr> GetItemInfo(QString qrCodeData) = 0;
};

}  // namespace kavrel::ARTile
