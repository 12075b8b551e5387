/*
 * Checks how a failed response is turned into an exception with a reason and a message, and how
 * outside texts are escaped before they enter a URL.
 */
#include <gmock/gmock.h>

#include "core/net/Urls.h"
#include "core/net/WebRequests.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

TEST(WebRequests, NamesWhyARequestFailed) {
    using enum HttpResponse::Outcome;
    using enum NetworkException::FailureReason;
    // The status code counts only for a ProtocolError: 404 with a DataProcessingError stays
    // Unknown.
    const struct {
        HttpResponse Response;
        NetworkException::FailureReason Reason;
        const char* Message;
    } cases[] = {
        {{ConnectionError, 0, "u"}, Unknown, "Unknown network error for: u"},
        {{DataProcessingError, 404, "u"}, Unknown, "Unknown network error for: u"},
        {{ProtocolError, 503, "u"}, ServerError, "ServerError at: u"},
        {{ProtocolError, 404, "u"}, NotFound, "NotFound at: u"},
        {{ProtocolError, 500, "u"}, Unknown, "UnknownError at: u"},
    };
    for (const auto& [response, reason, message] : cases) {
        EXPECT_EQ(CreateException(response).Reason, reason) << message;
        EXPECT_STREQ(CreateException(response).what(), message);
    }
}

TEST(Urls, OutsideTextsStayInTheirPlace) {
    EXPECT_EQ(Urls::PathSegment("3f2a-B_1.x*7:z"), "3f2a-B_1.x*7:z");
    // The percent sign is escaped too, so "%2F" becomes "%252F" and cannot turn into a slash when
    // decoded.
    EXPECT_EQ(Urls::PathSegment("../a?b#c%2F\\ ü;"), "..%2Fa%3Fb%23c%252F%5C%20%C3%BC%3B");
    // Dots are not escaped, so a segment that would change the path has to be refused.
    EXPECT_THROW(Urls::PathSegment("."), ArgumentError);
    EXPECT_THROW(Urls::PathSegment(".."), ArgumentError);
    EXPECT_EQ(Urls::QueryValue("a&b=c+d"), "a%26b%3Dc%2Bd");
    // Inserted values are not searched again, so the "{1}" put in for {0} stays. So do {2}, which
    // has no value, and the unclosed "{0".
    EXPECT_EQ(Urls::Format("/{1}/{0}/{2}/{0", {"{1}", "b"}), "/b/{1}/{2}/{0");
}

}  // namespace
}  // namespace kavrel
