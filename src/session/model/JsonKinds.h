#pragma once

#include "platform/Errors.h"
#include "platform/Json.h"
#include "session/model/Items.h"

/// Refuses, with a `FormatError`, a value of the session document that is of the wrong kind.
namespace kavrel::session::JsonKinds {

/// `holds` says whether `json` is `kind`: "an array".
inline void Require(bool holds, const char* kind, const Json& json) {
    if (!holds) throw FormatError(QString("The session document has %1 where %2 belongs.").arg(json.type_name(), kind));
}

inline Text ReadText(const Json& json) {
    Require(json.is_string() || json.is_null(), "a text", json);
    return json.is_null() ? Text() : json.get<QString>();
}

}  // namespace kavrel::session::JsonKinds
