/*
 * Runs each request as a coroutine that keeps its transfer in its own frame, while the client's
 * lists hold bare pointers into that frame. `Send` starts the transfer, queues it behind others
 * for the same host or fails it, then waits for its end and takes the pointers out again before
 * the frame goes. A started request that ends hands its place at the host on through `StartNext`.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>

#include <QPointer>
#include <QUrl>

#include "platform/Errors.h"
#include "platform/http/HttpTransfer.h"

namespace kavrel {
namespace {

Task<> TimeOut(Clock* clock, QPointer<HttpTransfer> transfer, Seconds limit) {
    co_await clock->Delay(limit);
    if (transfer) transfer->Fail("The request timed out.");
}

}  // namespace

HttpClient::HttpClient(Clock& clock, const IReachability& reachability) : _clock(clock), _reachability(reachability) {}

HttpClient::~HttpClient() {
    Stop();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    if (_stopped) throw OperationCancelled();

    Seconds limit = request.Timeout.value_or(DefaultRequestTimeout);
    if (limit <= Seconds::zero()) limit = DefaultRequestTimeout;
    const QUrl url(request.Url);
    const QString host = url.host() + ':' + QString::number(url.port());
    HttpTransfer transfer(_clock, std::move(request));
    bool started = false;
    if (!_reachability.IsInternetReachable()) {
        // Fails from the event loop, once this coroutine waits below and can be resumed.
        transfer.FailSoon("There is no network.");
    } else if (_underWay[host] < MostConnectionsPerHost) {
        ++_underWay[host];
        started = true;
        transfer.Start();
    } else {
        _waiting.push_back({host, &transfer, &started});
    }
    // Not spawned: it outlasts the request, and nobody should wait for it.
    TimeOut(&_clock, &transfer, limit);

    _transfers.push_back(&transfer);
    std::optional<HttpResponse> response = co_await transfer.Ended();
    std::erase(_transfers, &transfer);
    // A request that timed out in the queue still has its turn there, pointing into this frame.
    std::erase_if(_waiting, [&](const Turn& turn) { return turn.Transfer == &transfer; });
    if (started) {
        --_underWay[host];
        StartNext(host);
    }
    if (!response) throw OperationCancelled();
    co_return std::move(*response);
}

void HttpClient::StartNext(const QString& host) {
    if (_stopped) return;
    const auto next = std::ranges::find(_waiting, host, &Turn::Host);
    if (next == _waiting.end()) return;
    // Copied out first, since `erase` ends the iterator.
    HttpTransfer* transfer = next->Transfer;
    *next->Started = true;
    _waiting.erase(next);
    ++_underWay[host];
    transfer->Start();
}

void HttpClient::Stop() {
    // Set first: requests that end by being cancelled call `StartNext`, which must not start
    // another one.
    _stopped = true;
    while (!_transfers.empty()) _transfers.front()->Cancel();
}

}  // namespace kavrel
