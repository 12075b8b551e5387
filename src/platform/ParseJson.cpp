#include "platform/ParseJson.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QByteArray>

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

/// Builds the document as the parser reads it, as the parser's own builder does, but hands each element of the long
/// array on as it ends.
class StreamingBuilder final : public nlohmann::json_sax<Json> {
public:
    StreamingBuilder(const char* array, const JsonElementTaker& take, qsizetype mostMembers)
        : _array(array), _take(take), _mostMembers(mostMembers) {}

    Json Take() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool start_object(std::size_t /*elements*/) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
        throw FormatError(QString::fromUtf8(error.what()));
    }

private:
    bool InLongArray() const { return _open.size() == 2 && _open.back() == _longArray; }

    /// Where the next value goes.
    Json& Slot(Json&& value) {
        if (_open.empty()) return _root = std::move(value);
        if (InLongArray()) return _element = std::move(value);
        Json& parent = *_open.back();
        if (parent.is_array()) return parent.emplace_back(std::move(value));
        Json& member = parent[_key] = std::move(value);
        if (std::ssize(parent) > _mostMembers) {
            throw FormatError(QString("An object has more than %1 members.").arg(_mostMembers));
        }
        return member;
    }

    bool Add(Json&& value) {
        const bool element = InLongArray();
        Slot(std::move(value));
        if (element) Hand();
        return true;
    }

    bool Open(Json&& container) {
        const bool longArray = _open.size() == 1 && _open.back()->is_object() && container.is_array() &&
                               qstricmp(_key.c_str(), _array) == 0;
        Json& opened = Slot(std::move(container));
        if (longArray) {
            _longArray = &opened;
            _member = _key;
            _index = 0;
        }
        _open.push_back(&opened);
        return true;
    }

    bool Close() {
        const Json* closed = _open.back();
        _open.pop_back();
        if (closed == &_element) Hand();
        if (closed == _longArray) _longArray = nullptr;
        return true;
    }

    void Hand() { _take(_member, _index++, std::exchange(_element, Json())); }

    const char* _array;
    const JsonElementTaker& _take;
    qsizetype _mostMembers;
    Json _root;
    /// The containers being read, outermost first.
    std::vector<Json*> _open;
    std::string _key;
    Json* _longArray = nullptr;
    std::string _member;
    qsizetype _index = 0;
    /// The element of the long array being read.
    Json _element;
};

}  // namespace

Json ParseJson(QByteArrayView text, const char* array, const JsonElementTaker& take, qsizetype mostMembers) {
    RequireShallow(text);
    StreamingBuilder builder(array, take, mostMembers);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
    return builder.Take();
}

Json ParseJson(QByteArrayView text, JsonComments comments) {
    RequireShallow(text);
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, comments == JsonComments::Skipped);
    } catch (const Json::exception& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
}

}  // namespace kavrel
