#pragma once

#include <coroutine>
#include <map>
#include <set>
#include <vector>

#include <QStringList>

#include "platform/http/IHttpClient.h"

namespace kavrel::test {

/// Answers from canned replies, at once unless they are held back. An address without one is a 404.
class FakeHttpClient final : public IHttpClient {
public:
    /// Cancels the requests that are still held, as the real client does.
    ~FakeHttpClient() override;

    void Reply(const QString& url, const QByteArray& body);
    /// An HTTP error, or with status 0 a connection error.
    void Fail(const QString& url, int status = 0);

    /// Makes requests for `url`, or without one all requests, wait for `Release`.
    void Hold(const QString& url = {}) { _heldUrls.insert(url); }
    /// Answers the waiting requests in order, with the replies as they are now, and holds no more.
    void Release();
    /// Cancels the waiting requests and all later ones, as the real client's `Stop` does.
    void Stop();

    Task<HttpResponse> Send(HttpRequest request) override;

    std::vector<HttpRequest> Requests;
    QStringList RequestedUrls() const;

private:
    std::map<QString, HttpResponse> _replies;
    std::set<QString> _heldUrls;
    std::vector<std::coroutine_handle<>> _waiting;
    bool _stopped = false;
};

}  // namespace kavrel::test
