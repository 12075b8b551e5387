#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "platform/Json.h"
#include "session/model/Items.h"

namespace kavrel::session {

/// A free name and value.
struct CustomProperty {
    Text Name;
    Json Value;

    bool operator==(const CustomProperty&) const = default;
};

namespace CustomPropertyExtensions {

/// Whether this is the empty pair, which a search that finds nothing gives.
inline bool IsDefault(const CustomProperty& property) {
    return !property.Name && property.Value.is_null();
}

}  // namespace CustomPropertyExtensions

enum class ItemDirectoryBindingType { Series, Items };

/// Binds a presentation object to objects of a vendor's directory.
struct ItemDirectoryBinding {
    ItemDirectoryBindingType BindingType = ItemDirectoryBindingType::Series;
    Text VendorId;
    std::vector<Text> ObjectIds;
    /// The class of item that is bound. Not part of the JSON form.
    std::optional<std::type_index> Type;

    bool operator==(const ItemDirectoryBinding&) const = default;
};

enum class PresentationObjectType { Custom, Tile, Sani };

/// One object of a presentation, such as the floor.
struct PresentationObject {
    Text Id;
    PresentationObjectType Type = PresentationObjectType::Custom;
    std::vector<ItemDirectoryBinding> DirectoryBindings;
    std::vector<Item> Items;
    std::vector<CustomProperty> CustomProperties;

    template <class TItem>
    std::optional<TItem> FirstItem() const {
        for (const Item& item : Items) {
            if (const auto* found = std::get_if<TItem>(&item)) return *found;
        }
        return std::nullopt;
    }

    /// The first property of that name, else the empty pair.
    CustomProperty FindProperty(const QString& name) const {
        for (const CustomProperty& property : CustomProperties) {
            if (property.Name == name) return property;
        }
        return {};
    }

    bool operator==(const PresentationObject&) const = default;
};

}  // namespace kavrel::session
