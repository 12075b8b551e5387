/*
 * Turns a pair of class and field names into a function that reads this field from an item as
 * text. The names are resolved once, in FindFieldReader; the returned reader then only checks the
 * item's type, fetches the member and converts it with the matching ToText.
 */
#include "catalogue/filter/FieldReader.h"

#include <concepts>

#include "catalogue/items/MetadataClass.h"
#include "platform/Errors.h"

namespace kavrel {
namespace {

std::optional<QString> ToText(std::optional<QString> text) {
    return text;
}

// Empty bytes give an empty text, not a missing value.
std::optional<QString> ToText(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

std::optional<QString> ToText(std::integral auto number) {
    return QString::number(number);
}

// The vector 1, 2.5, 3 becomes "(1, 2.5, 3)".
std::optional<QString> ToText(const glm::vec3& vector) {
    return QStringLiteral("(%1, %2, %3)").arg(vector.x).arg(vector.y).arg(vector.z);
}

// Leaves `reader` untouched unless both names match, which lets the calls for several classes
// share one variable.
template <class Metadata>
void Find(const QString& metadataType, const QString& memberName, FieldReader& reader) {
    using Class = MetadataClass<Metadata>;
    if (metadataType != Class::FullName) return;
    ForEachMetadataField<Metadata>([&](const char* name, auto member) {
        if (memberName != name) return;
        // Captures only `member`, by copy, so the reader may outlive the names it was found by.
        reader = [member](const ItemInfoBase& item) {
            const auto* typed = dynamic_cast<const Class::Item*>(&item);
            if (!typed) throw ArgumentError("The item " + item.Metadata().Id + " has no " + Class::FullName + ".");
            return ToText(std::invoke(member, typed->Metadata()));
        };
    });
}

}  // namespace

FieldReader FindFieldReader(const QString& metadataType, const QString& memberName) {
    FieldReader reader;
    Find<TileMetadata>(metadataType, memberName, reader);
    Find<GroutMetadata>(metadataType, memberName, reader);
    Find<GeometryMetadata>(metadataType, memberName, reader);
    Find<ARProjectMetadata>(metadataType, memberName, reader);
    // Still empty when no class or no field matched.
    if (!reader)
        throw ArgumentError("There is no metadata field " + metadataType + "." + memberName + " to filter by.");
    return reader;
}

}  // namespace kavrel
