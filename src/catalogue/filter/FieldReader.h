#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "catalogue/items/ItemInfoBase.h"

namespace kavrel {

/// Gives one metadata field of an item as text, or nothing when the item has no value for it.
/// Throws `ArgumentError` for an item whose metadata is of another class.
using FieldReader = std::function<std::optional<QString>(const ItemInfoBase&)>;

/// The reader of the field `memberName` of the metadata class whose full name is `metadataType`.
/// Throws `ArgumentError` when there is no such class or field.
FieldReader FindFieldReader(const QString& metadataType, const QString& memberName);

}  // namespace kavrel
