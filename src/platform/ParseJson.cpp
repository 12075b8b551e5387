#include "platform/ParseJson.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QByteArray>

#include "platform/Errors.h"

namespace kavrel {
namespace {

constexpr int DeepestNesting = 64;
/// Up to this many members, an object's members are looked through for a key that comes again; past it, they are
/// found by their keys, so that an object of a million members is read in linear time.
constexpr std::size_t LookedThrough = 32;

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

/// Builds the document as the parser reads it, as the parser's own builder does (a key that comes again in an object
/// keeps its place and takes the later value), but hands each element of the long array, if any, on as it ends. The
/// parser's own builder looks for each key among all the members before it, which takes hours for the members that
/// a reply of some megabytes can hold.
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
        auto& members = parent.get_ref<Json::object_t&>();
        auto& keys = _keys.back();
        if (members.size() < LookedThrough) {
            const auto same = std::ranges::find(members, _key, [](const auto& member) { return member.first; });
            if (same != members.end()) return same->second = std::move(value);
        } else {
            if (keys.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    keys.emplace((members.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
            }
            const auto [same, isNew] = keys.try_emplace(_key, members.size());
            if (!isNew) return (members.begin() + static_cast<std::ptrdiff_t>(same->second))->second = std::move(value);
        }
        if (std::ssize(members) >= _mostMembers) {
            throw FormatError(QString("An object has more than %1 members.").arg(_mostMembers));
        }
        return members.emplace_back(_key, std::move(value)).second;
    }

    bool Add(Json&& value) {
        const bool element = InLongArray();
        Slot(std::move(value));
        if (element) Hand();
        return true;
    }

    bool Open(Json&& container) {
        const bool longArray = _array && _open.size() == 1 && _open.back()->is_object() && container.is_array() &&
                               qstricmp(_key.c_str(), _array) == 0;
        Json& opened = Slot(std::move(container));
        if (longArray) {
            _longArray = &opened;
            _member = _key;
            _index = 0;
        }
        _open.push_back(&opened);
        _keys.emplace_back();
        return true;
    }

    bool Close() {
        const Json* closed = _open.back();
        _open.pop_back();
        _keys.pop_back();
        if (closed == &_element) Hand();
        if (closed == _longArray) _longArray = nullptr;
        return true;
    }

    void Hand() { _take(_member, _index++, std::exchange(_element, Json())); }

    const char* _array;
    const JsonElementTaker& _take;
    qsizetype _mostMembers;
    Json _root;
    /// The containers being read, outermost first, and the places of their members by key, once they have many.
    std::vector<Json*> _open;
    std::vector<std::unordered_map<std::string, std::size_t>> _keys;
    std::string _key;
    Json* _longArray = nullptr;
    std::string _member;
    qsizetype _index = 0;
    /// The element of the long array being read.
    Json _element;
};

Json Parse(QByteArrayView text, const char* array, const JsonElementTaker& take, qsizetype mostMembers,
           JsonComments comments) {
    RequireShallow(text);
    StreamingBuilder builder(array, take, mostMembers);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
                        comments == JsonComments::Skipped);
    } catch (const Json::exception& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
    return builder.Take();
}

}  // namespace

Json ParseJson(QByteArrayView text, const char* array, const JsonElementTaker& take, qsizetype mostMembers) {
    return Parse(text, array, take, mostMembers, JsonComments::Refused);
}

Json ParseJson(QByteArrayView text, JsonComments comments) {
    const JsonElementTaker none = [](const std::string&, qsizetype, const Json&) {};
    return Parse(text, nullptr, none, std::numeric_limits<qsizetype>::max(), comments);
}

}  // namespace kavrel
