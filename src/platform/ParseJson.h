#pragma once

#include <functional>
#include <string>

#include <QByteArrayView>

#include "platform/Json.h"

namespace kavrel {

enum class JsonComments { Refused, Skipped };

/// Parses a document that comes from outside. Throws `FormatError` for one that is malformed, or nested so deeply that
/// copying or comparing it, which recurse, could overflow the stack.
Json ParseJson(QByteArrayView text, JsonComments comments = JsonComments::Refused);

/// Is told each element of a long array as soon as it has been read: the array's member as the document names it,
/// the element's place in that array, and the element.
using JsonElementTaker = std::function<void(const std::string& member, qsizetype index, Json element)>;

/// The same for a document whose top object holds a long array: the elements of each of its members named `array` in
/// any letter case go to `take` instead of into the document, where such a member stays empty. So a long document is
/// never held whole beside what is made of it. A document without comments.
///
/// An object of more than `mostMembers` members is refused as malformed: each member is looked for among those before
/// it, so that many would take minutes.
Json ParseJson(QByteArrayView text, const char* array, const JsonElementTaker& take, qsizetype mostMembers);

}  // namespace kavrel
