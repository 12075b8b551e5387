#pragma once

#include <QByteArrayView>

#include "platform/Json.h"

namespace kavrel {

enum class JsonComments { Refused, Skipped };

/// Parses a document that comes from outside. Throws `FormatError` for one that is malformed, or nested so deeply that
/// copying or comparing it, which recurse, could overflow the stack.
Json ParseJson(QByteArrayView text, JsonComments comments = JsonComments::Refused);

}  // namespace kavrel
