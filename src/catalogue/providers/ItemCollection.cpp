#include "catalogue/providers/ItemCollection.h"

#include <exception>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "catalogue/items/JsonMembers.h"
#include "catalogue/items/MetadataClass.h"
#include "platform/Errors.h"
#include "platform/ParseJson.h"

namespace kavrel {
namespace {

/// The most members of any object of a list. An item has some twenty, and the list itself two.
constexpr qsizetype MostMembers = 256;

template <class T>
using MetadataOf = std::remove_cvref_t<decltype(std::declval<T>().Metadata())>;

Json ToJson(const auto& value) {
    return value;
}

Json ToJson(const std::optional<QString>& text) {
    return text ? Json(*text) : Json();
}

Json ToJson(const glm::vec3& size) {
    return {{"x", size.x}, {"y", size.y}, {"z", size.z}};
}

/// Bytes that a service sent are stored as their text, and, when that is not the same bytes, in Base64 beside it: a
/// list of an older build, which has only the text, still reads.
QByteArray ExactName(const char* name) {
    return QByteArray(name) + "Base64";
}

void WriteField(Json& object, const char* name, const auto& value) {
    object[name] = ToJson(value);
}

void WriteField(Json& object, const char* name, const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    object[name] = text;
    if (text.toUtf8() != bytes) object[ExactName(name).constData()] = QString::fromLatin1(bytes.toBase64());
}

void ReadField(const Json& object, const char* name, auto& field) {
    JsonMembers::Read(object, name, field);
}

void ReadField(const Json& object, const char* name, QByteArray& bytes) {
    std::optional<QString> text;
    JsonMembers::Read(object, ExactName(name).constData(), text);
    if (text) {
        auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) throw FormatError(QString("The member %1 is no Base64.").arg(ExactName(name)));
        bytes = std::move(*decoded);
        return;
    }
    JsonMembers::Read(object, name, text);
    if (text) bytes = text->toUtf8();
}

void ReadField(const Json& object, const char* name, glm::vec3& size) {
    if (const Json* value = JsonMembers::Find(object, name)) {
        JsonMembers::Read(*value, "x", size.x);
        JsonMembers::Read(*value, "y", size.y);
        JsonMembers::Read(*value, "z", size.z);
    }
}

template <class T>
Json WriteItem(const T& item) {
    Json metadata{{"$type", MetadataClass<MetadataOf<T>>::FullName}};
    ForEachMetadataField<MetadataOf<T>>(
        [&](const char* name, auto member) { WriteField(metadata, name, std::invoke(member, item.Metadata())); });
    return {{"ItemQrCodeSource", item.ItemQrCodeSource()},
            {"Metadata", std::move(metadata)},
            {"PreviewUrl", item.PreviewUrl()}};
}

template <class T>
std::shared_ptr<const T> ReadItem(const Json& json) {
    const Json* fields = JsonMembers::Find(json, "Metadata");
    if (!fields) throw FormatError("An item has no metadata.");
    QString type = MetadataClass<MetadataOf<T>>::FullName;
    JsonMembers::Read(*fields, "$type", type);
    if (type != MetadataClass<MetadataOf<T>>::FullName) throw FormatError("An item has metadata of the type " + type);

    MetadataOf<T> metadata;
    ForEachMetadataField<MetadataOf<T>>([&]<class Member>(const char* name, [[maybe_unused]] Member member) {
        if constexpr (std::is_member_object_pointer_v<Member>) ReadField(*fields, name, metadata.*member);
    });
    QString qrCodeSource;
    QString previewUrl;
    JsonMembers::Read(json, "ItemQrCodeSource", qrCodeSource);
    JsonMembers::Read(json, "PreviewUrl", previewUrl);
    return std::make_shared<const T>(std::move(qrCodeSource), std::move(metadata), std::move(previewUrl));
}

/// The items of one member "Items", read as they arrive.
template <class T>
struct ReadItems {
    std::vector<std::shared_ptr<const T>> Items;
    /// Of the first item that could not be read; the items after it are not read.
    std::exception_ptr Failure;
};

}  // namespace

template <class T>
std::optional<ItemCollection<T>> ItemCollection<T>::Parse(const QByteArray& text) {
    // Each item is made as soon as it has been read, so that a long list is never held as a document beside its items.
    // Which member counts, and whether this version is read at all, shows only at the end.
    std::map<std::string, ReadItems<T>> read;
    const auto take = [&read](const std::string& member, qsizetype index, Json item) {
        ReadItems<T>& items = read[member];
        if (index == 0) items = {};  // a member named twice counts as written last
        if (items.Failure) return;
        try {
            items.Items.push_back(ReadItem<T>(item));
        } catch (const std::exception&) {
            items.Failure = std::current_exception();
        }
    };
    const Json json = ParseJson(text, "Items", take, MostMembers);
    const Json* version = JsonMembers::Find(json, "Version");
    if (!version || !version->is_number()) throw FormatError("The list has no version.");
    if (*version != Version) return std::nullopt;

    ItemCollection collection;
    if (const Json* items = JsonMembers::Find(json, "Items")) {
        if (!items->is_array()) throw FormatError("The list's items are no array.");
        auto member = json.begin();
        while (&*member != items) ++member;
        ReadItems<T>& taken = read[member.key()];
        if (taken.Failure) std::rethrow_exception(taken.Failure);
        collection.Items = std::move(taken.Items);
    }
    return collection;
}

template <class T>
QByteArray ItemCollection<T>::Serialize() const {
    Json items = Json::array();
    for (const auto& item : Items) items.push_back(WriteItem(*item));
    return QByteArray::fromStdString(Json{{"Version", Version}, {"Items", std::move(items)}}.dump());
}

template struct ItemCollection<TileInfo>;
template struct ItemCollection<GeometryInfo>;
template struct ItemCollection<ARProjectInfo>;

}  // namespace kavrel
