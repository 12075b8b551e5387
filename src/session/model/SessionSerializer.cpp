/*
 * Reads and writes a whole session by recursion over the types of its members. `ForEachMember`
 * lists the keys of each record once, and `Reader` and `Writer` both walk that list, choosing an
 * overload for each member: a plain value, an item, an optional, a list, or again a record. A new
 * member therefore needs one line there, and a type that has an overload. Items go to
 * `ItemSerializationConverter`, whose setting the reader carries along.
 */
#include "session/model/SessionSerializer.h"

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/ParseJson.h"
#include "session/model/JsonKinds.h"

namespace kavrel::session {
namespace {

using JsonKinds::Require;

/// Calls `visit` with the key and the member for each part of a record's JSON form, in the order of writing.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    using T = std::remove_const_t<Record>;
    if constexpr (std::same_as<T, CustomProperty>) {
        visit("Name", record.Name);
        visit("Value", record.Value);
    } else if constexpr (std::same_as<T, ItemDirectoryBinding>) {
        visit("VendorId", record.VendorId);
        visit("ObjectIds", record.ObjectIds);
        visit("BindingType", record.BindingType);
    } else if constexpr (std::same_as<T, PresentationObject>) {
        visit("Id", record.Id);
        visit("Type", record.Type);
        visit("Items", record.Items);
        visit("DirectoryBindings", record.DirectoryBindings);
        visit("CustomProperties", record.CustomProperties);
    } else if constexpr (std::same_as<T, Presentation>) {
        visit("ProjectId", record.ProjectId);
        visit("Objects", record.Objects);
    } else if constexpr (std::same_as<T, Basket>) {
        visit("Items", record.Items);
    } else if constexpr (std::same_as<T, Activity>) {
        visit("ActivePresentationObject", record.ActivePresentationObject);
        visit("LatestBasketItem", record.LatestBasketItem);
        visit("LatestActiveItem", record.LatestActiveItem);
    } else {
        // What remains is the session itself, so another record type needs its own branch above.
        visit("ProductId", record.ProductId);
        visit("Features", record.Features);
        visit("Basket", record.Basket);
        visit("Presentation", record.Presentation);
        visit("Activity", record.Activity);
        visit("SessionProperties", record.SessionProperties);
    }
}

// The overloads that are not templates win where both match equally well, so a `Text` goes to
// `ReadText` and not to the template for optionals, and an `Item` does not end up in the one for
// records.
struct Reader {
    ItemSerializationConverter ItemConverter;

    static void Read(const Json& json, Json& value) { value = json; }
    static void Read(const Json& json, Text& text) { text = JsonKinds::ReadText(json); }
    void Read(const Json& json, Item& item) const { item = ItemConverter.ReadJson(json); }

    template <class T>
    void Read(const Json& json, std::optional<T>& value) const {
        // Null leaves the optional empty. Otherwise a default value is put in first and then
        // filled in place.
        value.reset();
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) const {
        // Null counts as an empty list, since a loop over a null JSON value has no steps.
        Require(json.is_array() || json.is_null(), "an array", json);
        for (const Json& element : json) {
            // A missing item keeps its place; a missing object has nothing that a reader could use.
            if (element.is_null() && std::same_as<T, PresentationObject>) continue;
            // A null item or text becomes an empty entry here, while a null binding or property
            // fails as not being an object.
            Read(element, list.emplace_back());
        }
    }

    template <class T>
    void Read(const Json& json, T& value) const {
        if constexpr (std::is_enum_v<T>) {
            // The conversion to int can cut a large number short, so the result is compared with
            // the original: 4294967297 becomes 1, differs and is refused. A number that the
            // enumeration has no name for is kept, which lets flags combine: 3 is `Basket` with
            // `Presentation`.
            Require(json.is_number_integer() && json == json.get<int>(), "a 32-bit integer", json);
            value = static_cast<T>(json.get<int>());
        } else {
            Require(json.is_object(), "an object", json);
            ForEachMember(value, [&](const char* key, auto& member) {
                // A missing key keeps the member's default. For `ProductId` that is an empty text,
                // whereas a null there gives no text at all.
                if (json.contains(key)) this->Read(json[key], member);
            });
        }
    }
};

struct Writer {
    static Json Write(const Json& value) { return value; }
    static Json Write(const QString& text) { return text; }
    static Json Write(const Item& item) { return ItemSerializationConverter::WriteJson(item); }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        // An absent value is written as null under its key, which the reader turns back into an
        // absent one.
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        // Made an array from the start, so that an empty list is written as [] and not as null.
        Json array = Json::array();
        for (const T& element : list) array.push_back(Write(element));
        return array;
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            Json object;
            ForEachMember(value, [&](const char* key, const auto& member) { object[key] = Write(member); });
            return object;
        }
    }
};

}  // namespace

Session SessionSerializer::Read(const QByteArray& document) const {
    // A failure anywhere in the document throws before the return, so the caller never gets a
    // half-filled session.
    Session session;
    Reader{ItemConverter}.Read(ParseJson(document), session);
    return session;
}

QByteArray SessionSerializer::Write(const Session& session) {
    return QByteArray::fromStdString(Writer::Write(session).dump());
}

}  // namespace kavrel::session
