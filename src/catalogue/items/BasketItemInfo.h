#pragma once

#include <QString>

#include "platform/Json.h"

namespace kavrel {

/// The online platform's description of one tile. Its JSON keys are the field names.
struct BasketItemInfo {
    QString ObjectID;
    QString BrandName;
    QString BrandID;
    QString SeriesName;
    QString OrderNumber;
    QString Description;
    /// Two or three numbers joined by "x".
    QString Size;
    QString PreviewUrl;
    /// False when the platform does not know the object.
    bool ObjectAvailable = false;
};

void from_json(const Json& json, BasketItemInfo& info);

}  // namespace kavrel
