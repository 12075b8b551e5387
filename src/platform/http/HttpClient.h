#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "platform/Clock.h"
#include "platform/device/IReachability.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

class HttpTransfer;

/// The app's HTTP client, for the main thread. It speaks http and https only, keeps no cookies, and follows redirects
/// without carrying credentials to another origin. Each request has a connection of its own, and a time-out on the
/// clock: its own, or `DefaultRequestTimeout`. A reply's header section is refused past `MostHeaderBytes` or
/// `MostHeaderTime`; a body is unpacked as it arrives, and refused once it goes past the most for its kind of reply.
/// No more than `MostConnectionsPerHost` requests to one host are under way at once; the others wait their turn.
class HttpClient final : public IHttpClient {
public:
    static constexpr int MostConnectionsPerHost = 6;

    /// Both must outlive the client.
    HttpClient(Clock& clock, const IReachability& reachability);
    ~HttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

    /// Ends every request, now and from now on, by throwing `OperationCancelled` into the task that waits for it.
    void Stop();

private:
    /// A request waiting for its turn at its host.
    struct Turn {
        QString Host;
        HttpTransfer* Transfer = nullptr;
        bool* Started = nullptr;
    };
    /// Starts the next request that waits for the host, if any.
    void StartNext(const QString& host);

    Clock& _clock;
    const IReachability& _reachability;
    std::vector<HttpTransfer*> _transfers;
    std::map<QString, int> _underWay;
    std::deque<Turn> _waiting;
    bool _stopped = false;
};

}  // namespace kavrel
