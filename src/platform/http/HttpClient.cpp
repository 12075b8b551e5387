#include "platform/http/HttpClient.h"

#include <QPointer>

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
    HttpTransfer transfer(_clock, std::move(request));
    if (_reachability.IsInternetReachable()) {
        transfer.Start();
    } else {
        transfer.FailSoon("There is no network.");
    }
    // Not spawned: it outlasts the request, and nobody should wait for it.
    TimeOut(&_clock, &transfer, limit);

    _transfers.push_back(&transfer);
    std::optional<HttpResponse> response = co_await transfer.Ended();
    std::erase(_transfers, &transfer);
    if (!response) throw OperationCancelled();
    co_return std::move(*response);
}

void HttpClient::Stop() {
    _stopped = true;
    while (!_transfers.empty()) _transfers.front()->Cancel();
}

}  // namespace kavrel
