/*
 * Turns session ids into requests under one versioned base address, and the replies into an
 * existence flag, a number or a document. The existence check looks at the reply's status alone,
 * while the timestamp and the document go through a shared helper that throws on an unsuccessful
 * reply.
 */
#include "session/service/SessionServiceNetworkAdapter.h"

#include "core/net/NetworkException.h"
#include "core/net/Urls.h"
#include "platform/BuildInfo.h"

namespace kavrel {
namespace {

// The request is taken by value, so the coroutine owns it after the caller has returned. The
// client is only referred to and has to outlive the request.
Task<> SendAndForget(IHttpClient& http, HttpRequest request) {
    co_await http.Send(std::move(request));
}

}  // namespace

std::optional<QString> SessionServiceNetworkAdapter::TryParseSessionQrCode(const QString& qrCodeContent) const {
    if (!qrCodeContent.startsWith(_settings.SessionServiceQRCodePrefix)) return std::nullopt;
    return QString(qrCodeContent).remove(_settings.SessionServiceQRCodePrefix);
}

Task<bool> SessionServiceNetworkAdapter::SessionExists(QString sessionGuid) {
    try {
        const HttpResponse response = co_await _http.Send(RequestFor(SessionUrl(sessionGuid) + "/timestamp"));
        co_return response.Succeeded();
    } catch (const ArgumentError&) {
        co_return false;
    }
}

Task<std::int64_t> SessionServiceNetworkAdapter::GetSessionTimestamp(QString sessionGuid) {
    const QByteArray body = co_await Get(RequestFor(SessionUrl(sessionGuid) + "/timestamp"));
    bool isNumber = false;
    // A body of "42" and a line break reads as 42; an empty body or "4.2" is refused.
    const std::int64_t timestamp = body.trimmed().toLongLong(&isNumber);
    if (!isNumber) throw FormatError("The session's timestamp is not an integer.");
    co_return timestamp;
}

Task<session::Session> SessionServiceNetworkAdapter::GetSession(QString sessionGuid) {
    HttpRequest request = RequestFor(SessionUrl(sessionGuid));
    request.Headers = {{"ProductId", BuildInfo::ProductName().toUtf8()}};
    const QByteArray body = co_await Get(std::move(request));
    co_return _serializer.Read(body);
}

void SessionServiceNetworkAdapter::ConnectSessions(const QString& sessionGuid1, const QString& sessionGuid2) {
    // Ids a and b give a path ending in "v1/a/b". It is built before the task is spawned, so an id
    // that cannot stand in a path throws to the caller.
    Spawn(SendAndForget(_http, RequestFor(SessionUrl(sessionGuid1) + "/" + Urls::PathSegment(sessionGuid2))));
}

QString SessionServiceNetworkAdapter::SessionUrl(const QString& sessionGuid) const {
    return _settings.URL() + Urls::PathSegment(sessionGuid);
}

HttpRequest SessionServiceNetworkAdapter::RequestFor(QString url) const {
    return {.Url = std::move(url), .Timeout = Seconds(_general.WebRequestTimeout)};
}

Task<QByteArray> SessionServiceNetworkAdapter::Get(HttpRequest request) {
    HttpResponse response = co_await _http.Send(std::move(request));
    if (!response.Succeeded()) throw NetworkException(NetworkException::FailureReason::ServerError, QString());
    co_return std::move(response.Body);
}

}  // namespace kavrel
