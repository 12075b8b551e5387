#include "session/model/SessionSerializer.h"

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/ParseJson.h"

namespace kavrel::session {
namespace {

constexpr const char* TypeKey = "$type";

/// Calls `visit` with the key and the member for each part of a record's JSON form, in the order of writing.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    using T = std::remove_const_t<Record>;
    if constexpr (std::derived_from<T, AbstractItem>) {
        visit("VendorId", record.VendorId);
        visit("ItemId", record.ItemId);
        visit("Name", record.Name);
        if constexpr (std::derived_from<T, SingleItem>) {
            visit("SeriesId", record.SeriesId);
            visit("Description", record.Description);
        }
        if constexpr (std::same_as<T, SaniItem>) {
            visit("OrderNumber", record.OrderNumber);
            visit("VariationId", record.VariationId);
            visit("DatabaseType", record.DatabaseType);
        }
    } else if constexpr (std::same_as<T, CustomProperty>) {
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
        visit("ProductId", record.ProductId);
        visit("Features", record.Features);
        visit("Basket", record.Basket);
        visit("Presentation", record.Presentation);
        visit("Activity", record.Activity);
        visit("SessionProperties", record.SessionProperties);
    }
}

void Require(bool holds, const char* kind, const Json& json) {
    if (!holds) throw FormatError(QString("The session document has %1 where %2 belongs.").arg(json.type_name(), kind));
}

struct Reader {
    bool SkipUnknownTypes;

    static void Read(const Json& json, Json& value) { value = json; }

    static void Read(const Json& json, QString& text) {
        Require(json.is_string(), "a text", json);
        text = json.get<QString>();
    }

    template <class T>
    void Read(const Json& json, std::optional<T>& value) const {
        value.reset();
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) const {
        Require(json.is_array() || json.is_null(), "an array", json);
        for (const Json& element : json) {
            // A missing item keeps its place; a missing object has nothing that a reader could use.
            if (element.is_null() && std::same_as<T, PresentationObject>) continue;
            Read(element, list.emplace_back());
        }
    }

    template <class T>
    void Read(const Json& json, T& value) const {
        if constexpr (std::is_enum_v<T>) {
            Require(json.is_number_integer() && json == json.get<int>(), "a 32-bit integer", json);
            value = static_cast<T>(json.get<int>());
        } else {
            Require(json.is_object(), "an object", json);
            ForEachMember(value, [&](const char* key, auto& member) {
                if (json.contains(key)) this->Read(json[key], member);
            });
        }
    }

    template <class... Kinds>
    void Read(const Json& json, std::variant<std::monostate, Kinds...>& item) const {
        if (json.is_null()) return;
        Require(json.is_object(), "an item", json);
        if (!json.contains(TypeKey)) {
            if (SkipUnknownTypes) return;
            throw NoTypeSpecifiedException();
        }
        QString tag;
        Read(json[TypeKey], tag);
        if (tag == "AbstractItem" || tag == "SingleItem") {
            throw FormatError("An item cannot be of the abstract type '" + tag + "'.");
        }
        ((tag == Kinds::TypeTag ? Read(json, item.template emplace<Kinds>()) : void()), ...);
        if (std::holds_alternative<std::monostate>(item) && !SkipUnknownTypes) throw UnknownTypeException(tag);
    }
};

struct Writer {
    static Json Write(const Json& value) { return value; }
    static Json Write(const QString& text) { return text; }
    static Json Write(std::monostate) { return nullptr; }

    static Json Write(const Item& item) {
        return std::visit([](const auto& kind) { return Write(kind); }, item);
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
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
            if constexpr (std::derived_from<T, AbstractItem>) object[TypeKey] = T::TypeTag;
            return object;
        }
    }
};

}  // namespace

Session SessionSerializer::Read(const QByteArray& document) const {
    Session session;
    Reader{SkipUnknownTypes}.Read(ParseJson(document), session);
    return session;
}

QByteArray SessionSerializer::Write(const Session& session) {
    return QByteArray::fromStdString(Writer::Write(session).dump());
}

}  // namespace kavrel::session
