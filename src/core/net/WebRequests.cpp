/*
 * Turns an HTTP exchange into either a body or a NetworkException, so callers of Fetch need not
 * look at status codes.
 */
#include "core/net/WebRequests.h"

namespace kavrel {

NetworkException CreateException(const HttpResponse& response) {
    using enum NetworkException::FailureReason;
    // The status code counts for a ProtocolError alone; any other outcome is reported as Unknown,
    // whatever the code says.
    if (response.Result != HttpResponse::Outcome::ProtocolError) {
        return {Unknown, "Unknown network error for: " + response.Url};
    }
    if (response.StatusCode == 503) return {ServerError, "ServerError at: " + response.Url};
    if (response.StatusCode == 404) return {NotFound, "NotFound at: " + response.Url};
    return {Unknown, "UnknownError at: " + response.Url};
}

Task<QByteArray> Fetch(IHttpClient& http, HttpRequest request) {
    HttpResponse response = co_await http.Send(std::move(request));
    if (!response.Succeeded()) throw CreateException(response);
    co_return std::move(response.Body);
}

}  // namespace kavrel
