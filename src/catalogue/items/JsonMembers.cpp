/*
 * Finds members by a linear scan over the object's keys and turns their values into texts.
 */
#include "catalogue/items/JsonMembers.h"

#include <QByteArray>

#include "platform/Errors.h"

namespace kavrel {

const Json* JsonMembers::Find(const Json& object, const char* name) {
    if (!object.is_object()) throw FormatError(QString("An object with the member %1 is needed.").arg(name));
    for (auto member = object.begin(); member != object.end(); ++member) {
        // The first match decides: if it is null, a later key that differs only in case is not
        // tried.
        if (qstricmp(member.key().c_str(), name) == 0) return member->is_null() ? nullptr : &*member;
    }
    return nullptr;
}

void JsonMembers::Read(const Json& object, const char* name, QString& field) {
    if (const Json* value = Find(object, name)) {
        field = value->is_number() ? QString::fromStdString(value->dump()) : value->get<QString>();
    }
}

void JsonMembers::Read(const Json& object, const char* name, std::optional<QString>& field) {
    // `emplace` runs only once a value is found, so otherwise a missing text stays missing instead
    // of becoming empty.
    if (Find(object, name)) Read(object, name, field.emplace());
}

}  // namespace kavrel
