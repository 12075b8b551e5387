/*
 * Send records each request, parks it if it is held, and then answers from the table that Reply
 * and Fail fill. Release and Stop resume the parked coroutines on the caller's stack.
 */
#include "support/FakeHttpClient.h"

#include <utility>

#include "platform/Errors.h"

namespace kavrel::test {
namespace {

struct JoinQueue : std::suspend_always {
    std::vector<std::coroutine_handle<>>& Queue;

    void await_suspend(std::coroutine_handle<> waiter) const { Queue.push_back(waiter); }
};

HttpResponse Failure(const QString& url, int status) {
    using enum HttpResponse::Outcome;
    if (status == 0) return {ConnectionError, status, url, {}, "Connection refused"};
    return {ProtocolError, status, url, {}, QString("HTTP %1").arg(status)};
}

}  // namespace

FakeHttpClient::~FakeHttpClient() {
    Stop();
}

void FakeHttpClient::Stop() {
    // Set before the release, so that the resumed requests see it and throw.
    _stopped = true;
    Release();
}

void FakeHttpClient::Reply(const QString& url, const QByteArray& body) {
    _replies[url] = {HttpResponse::Outcome::Success, 200, url, body};
}

void FakeHttpClient::Fail(const QString& url, int status) {
    _replies[url] = Failure(url, status);
}

void FakeHttpClient::Release() {
    // The holds go first, so a caller that sends again while it is being resumed is answered at
    // once. The exchange keeps the loop's list apart from the one that Send appends to.
    _heldUrls.clear();
    for (const auto waiter : std::exchange(_waiting, {})) waiter.resume();
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request) {
    Requests.push_back(request);
    if (_heldUrls.contains({}) || _heldUrls.contains(request.Url)) co_await JoinQueue{{}, _waiting};
    if (_stopped) throw OperationCancelled();

    // Looked up after the wait, so a reply set while the request was held counts.
    const auto reply = _replies.find(request.Url);
    HttpResponse response = reply == _replies.end() ? Failure(request.Url, 404) : reply->second;
    if (response.Succeeded() && request.OnProgress) request.OnProgress(1);
    co_return response;
}

QStringList FakeHttpClient::RequestedUrls() const {
    QStringList urls;
    for (const HttpRequest& request : Requests) urls << request.Url;
    return urls;
}

}  // namespace kavrel::test
