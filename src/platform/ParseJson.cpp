#include "platform/ParseJson.h"

#include "platform/Errors.h"

namespace kavrel {
namespace {

constexpr int DeepestNesting = 64;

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
        } else if (character == '[' || character == '{') {
            if (++depth > DeepestNesting) throw FormatError("The document is nested too deeply.");
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(QByteArrayView text) {
    RequireShallow(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
}

}  // namespace kavrel
