/*
 * Passes the input through a RawServer to the app's HttpClient as a raw reply, and checks what the
 * client makes of it. Server and client are kept from one input to the next, so a reply that upset
 * the client would show in a later request.
 */
#include <mutex>

#include "fuzz/targets/Targets.h"
#include "platform/Errors.h"
#include "platform/http/HttpClient.h"
#include "support/Await.h"
#include "support/FakeReachability.h"
#include "support/RawServer.h"

namespace kavrel::test::fuzz {
namespace {

/// Sends the input as the whole reply to "/input", and a good reply to any other path; then closes the connection.
class Replier {
public:
    void Answer(const RawServer::Connection& connection) {
        // The space after the path ends it, so "/input2" would get the good reply.
        const bool input = connection.Request.starts_with("GET /input ");
        const std::scoped_lock lock(_lock);
        connection.Send(input ? _input.toStdString() : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    }
    void Set(const QByteArray& input) {
        const std::scoped_lock lock(_lock);
        _input = input;
    }

private:
    std::mutex _lock;
    QByteArray _input;
};

}  // namespace

void HttpReply(const QByteArray& input) {
    // Statics are destroyed in reverse order: the client goes before the clock and network it was
    // given, and the server before the replier its callback uses.
    static Replier replier;
    static const RawServer server([](const RawServer::Connection& connection) { replier.Answer(connection); });
    static Clock clock;
    static const FakeReachability network;
    static HttpClient client(clock, network);

    replier.Set(input);
    const HttpResponse response = Await(client.Send({.Url = server.Url("/input")}));
    Require(response.Body.size() <= MostReplyBytes(ReplyKind::Small), "a body is no larger than its most");
    Require(response.Succeeded() || response.Body.isEmpty(), "a reply that fails has no body");
    // Sent before the refusal is thrown below, so that failed replies are put to this test too.
    const HttpResponse next = Await(client.Send({.Url = server.Url("/next")}));
    Require(next.Succeeded() && next.Body == "ok", "whatever a reply does, the next request is answered");
    if (!response.Succeeded()) throw Error(response.ErrorText);
}

}  // namespace kavrel::test::fuzz
