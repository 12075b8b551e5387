#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "demo/http/Messages.h"

namespace kavrel::demo {

enum class Fault {
    Refused,      ///< the connection is closed without a reply; a client may try again by itself
    Stalled,      ///< the reply is held back until `Heal`
    CutOff,       ///< the connection is closed halfway through the body
    NotFound,     ///< status 404
    Unavailable,  ///< status 503
    Junk,         ///< status 200 with a body that is no JSON, XML, image or protocol message
    Empty,        ///< status 200 without a body
    Trickled,     ///< the reply a byte at a time, a few hundred milliseconds apart
};

/// Stands between the server and the services: remembers the latest requests, and spoils the replies to chosen ones.
/// A request matches a text when its target, as it was sent, contains it. Safe on any thread.
class Traffic {
public:
    /// Oldest first. A request is listed from its arrival, also while it is stalled.
    std::vector<Request> Requests(const QString& matching = {}) const;
    void ClearRequests();

    /// Holds until `Heal`. Of several faults that match, the latest counts.
    void Fail(const QString& matching, Fault fault);
    /// Ends every fault; stalled requests are answered now.
    void Heal();

    /// The server's side: the reply of `answer`, or what a fault makes of it. Blocks while the request is stalled.
    Reply Pass(const Request& request, const std::function<Reply()>& answer);

private:
    struct Rule {
        QString Matching;
        Fault Effect;
    };

    std::optional<Fault> Admit(const Request& request);
    std::optional<Fault> FaultFor(const Request& request) const;

    mutable std::mutex _mutex;
    std::condition_variable _rulesChanged;
    std::deque<Request> _requests;
    std::vector<Rule> _rules;  // latest first
};

}  // namespace kavrel::demo
