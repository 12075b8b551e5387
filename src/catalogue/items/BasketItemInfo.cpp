/*
 * Fills a tile description from the online platform's JSON; members that are absent or null leave
 * their fields untouched.
 */
#include "catalogue/items/BasketItemInfo.h"

#include "catalogue/items/JsonMembers.h"

namespace kavrel {

void from_json(const Json& json, BasketItemInfo& info) {
    // An id sent as the number 4711 becomes the text "4711".
    JsonMembers::Read(json, "ObjectID", info.ObjectID);
    JsonMembers::Read(json, "BrandName", info.BrandName);
    JsonMembers::Read(json, "BrandID", info.BrandID);
    JsonMembers::Read(json, "SeriesName", info.SeriesName);
    JsonMembers::Read(json, "OrderNumber", info.OrderNumber);
    JsonMembers::Read(json, "Description", info.Description);
    JsonMembers::Read(json, "Size", info.Size);
    JsonMembers::Read(json, "PreviewUrl", info.PreviewUrl);
    // Without this member a fresh record stays at false.
    JsonMembers::Read(json, "ObjectAvailable", info.ObjectAvailable);
}

}  // namespace kavrel
