#include "platform/ParseJson.h"

#include <algorithm>

#include "platform/Errors.h"

namespace kavrel {
namespace {

constexpr int DeepestNesting = 64;

/// The place of the last character of the comment that begins at `start`.
qsizetype EndOfComment(QByteArrayView text, qsizetype start) {
    if (text.sliced(start).startsWith("/*")) {
        const qsizetype end = text.indexOf("*/", start + 2);
        return end < 0 ? text.size() : end + 1;
    }
    const auto endsLine = [](char character) { return character == '\n' || character == '\r' || character == '\0'; };
    return std::find_if(text.begin() + start, text.end(), endsLine) - text.begin();
}

// The parser's callback could tell the depth too, but it makes long arrays take quadratic time.
void RequireShallow(QByteArrayView text) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            if (character == '\\') ++i;
        } else if (character == '/') {
            i = EndOfComment(text, i);
        } else if (character == '[' || character == '{') {
            if (++depth > DeepestNesting) throw FormatError("The document is nested too deeply.");
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(QByteArrayView text, JsonComments comments) {
    RequireShallow(text);
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, comments == JsonComments::Skipped);
    } catch (const Json::exception& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
}

}  // namespace kavrel
