#pragma once

#include "platform/Errors.h"
#include "platform/Json.h"
#include "session/model/Items.h"

namespace kavrel::session {

class UnknownTypeException : public FormatError {
public:
    explicit UnknownTypeException(const QString& typeName)
        : FormatError("Can't find the type '" + typeName + "'. Datamodel version mismatch?"), TypeName(typeName) {}

    QString TypeName;
};

class NoTypeSpecifiedException : public FormatError {
public:
    NoTypeSpecifiedException()
        : FormatError(
              "Unable to determine type for interface AbstractItem. Please make sure $type property exists in JSON") {}
};

/// The JSON form of an item: its members, and last "$type" with the name of its class. No item is null.
struct ItemSerializationConverter {
    /// Reads an item without a tag, or with an unknown one, as no item instead of failing.
    bool SkipUnknownTypes = false;

    /// Throws `FormatError`, or one of the two above. Unknown keys are ignored.
    Item ReadJson(const Json& json) const;
    static Json WriteJson(const Item& item);
};

}  // namespace kavrel::session
