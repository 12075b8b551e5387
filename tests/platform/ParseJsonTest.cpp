#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/ParseJson.h"

namespace kavrel::test {
namespace {

/// An object of `count` members k0, k1, ..., each the number of its place, with `extra` at the end.
std::string ObjectOf(int count, const std::string& extra = "") {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + extra + "}";
}

// As the library's own parser reads them, a key that comes again keeping its place and taking the later value, in a
// small object as in one whose members are found by their keys.
TEST(ParseJson, ReadsADocumentAsTheLibraryDoes) {
    for (const std::string& text : {
             std::string(R"({"a": 1, "b": [true, null, 2.5, "x"], "a": {"c": -3}, "d": {}})"),
             std::string(R"([{"x": 1, "x": 2}, [], "", 18446744073709551615, -9223372036854775808])"),
             ObjectOf(100, R"(,"k3": "again","k99": [1, {"k": 2, "k": 3}])"),
             ObjectOf(40, R"(,"k0": "first again")"),
         }) {
        EXPECT_EQ(ParseJson(text), Json::parse(text)) << text.substr(0, 80);
    }
    const Json object = ParseJson(ObjectOf(100, R"(,"k3": "again")"));
    EXPECT_EQ(object.size(), 100U);
    EXPECT_EQ(std::next(object.begin(), 3).key(), "k3");
    EXPECT_EQ(object.at("k3"), "again");
}

TEST(ParseJson, RefusesWhatIsNoDocumentAndCommentsUnlessTheyAreSkipped) {
    for (const char* text : {"", "{", R"({"a" 1})", "[1,]", "{} {}", "nul"}) {
        EXPECT_THROW(ParseJson(text), FormatError) << text;
    }
    const char* commented = "{\"a\": 1 /* one */, // two\n \"b\": 2}";
    EXPECT_THROW(ParseJson(commented), FormatError);
    EXPECT_EQ(ParseJson(commented, JsonComments::Skipped), Json::parse(R"({"a": 1, "b": 2})"));
}

}  // namespace
}  // namespace kavrel::test
