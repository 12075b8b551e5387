/*
 * Maps items to and from tagged JSON objects. `ForEachText` is the one list of keys and members,
 * and both directions pass it a visitor, so a text added there is read and written alike. Reading
 * picks the variant's alternative by the tag and then fills it; writing lets the variant's present
 * alternative choose the overload.
 */
#include "session/model/ItemSerializationConverter.h"

#include <concepts>

#include "session/model/JsonKinds.h"

namespace kavrel::session {
namespace {

constexpr const char* TypeKey = "$type";

/// Calls `visit` with the key and the member for each text of an item, in the order of writing.
template <class Kind, class Visit>
void ForEachText(Kind& item, Visit visit) {
    visit("VendorId", item.VendorId);
    visit("ItemId", item.ItemId);
    visit("Name", item.Name);
    // The conditions build on each other: a `SaniItem` meets both and has eight texts, a
    // `TileItem` has five, and a collection only the first three.
    if constexpr (std::derived_from<Kind, SingleItem>) {
        visit("SeriesId", item.SeriesId);
        visit("Description", item.Description);
    }
    if constexpr (std::derived_from<Kind, SaniItem>) {
        visit("OrderNumber", item.OrderNumber);
        visit("VariationId", item.VariationId);
        visit("DatabaseType", item.DatabaseType);
    }
}

/// Leaves `item` as it is when `tag` names none of its kinds.
template <class... Kinds>
void ReadTagged(const QString& tag, const Json& json, std::variant<std::monostate, Kinds...>& item) {
    // A missing key leaves the text empty, just as a null does.
    const auto read = [&json](const char* key, Text& text) {
        if (json.contains(key)) text = JsonKinds::ReadText(json[key]);
    };
    ((tag == Kinds::TypeTag ? ForEachText(item.template emplace<Kinds>(), read) : void()), ...);
}

Json Write(std::monostate /*none*/) {
    return nullptr;
}

template <std::derived_from<AbstractItem> Kind>
Json Write(const Kind& item) {
    // Starts as null and becomes an object when the first key is assigned.
    Json object;
    ForEachText(item, [&object](const char* key, const Text& text) { object[key] = text ? Json(*text) : Json(); });
    object[TypeKey] = Kind::TypeTag;
    return object;
}

}  // namespace

Item ItemSerializationConverter::ReadJson(const Json& json) const {
    if (json.is_null()) return {};
    JsonKinds::Require(json.is_object(), "an item", json);
    if (!json.contains(TypeKey)) {
        if (SkipUnknownTypes) return {};
        throw NoTypeSpecifiedException();
    }
    JsonKinds::Require(json[TypeKey].is_string(), "a text", json[TypeKey]);
    const auto tag = json[TypeKey].get<QString>();
    // These names are refused even when `SkipUnknownTypes` is set.
    if (tag == "AbstractItem" || tag == "SingleItem") {
        throw FormatError("An item cannot be of the abstract type '" + tag + "'.");
    }

    Item item;
    ReadTagged(tag, json, item);
    // A matching tag has put its kind into `item`, even if the object held no texts, so an item
    // that is still empty means that no tag matched.
    if (std::holds_alternative<std::monostate>(item) && !SkipUnknownTypes) throw UnknownTypeException(tag);
    return item;
}

Json ItemSerializationConverter::WriteJson(const Item& item) {
    return std::visit([](const auto& kind) { return Write(kind); }, item);
}

}  // namespace kavrel::session
