/*
 * Each request given to Pass goes through one log and one rule list, both guarded by a single
 * mutex. Admit logs it and may put its thread to sleep; Pass then makes up a reply itself, or
 * calls the service and may change how its reply is sent. Fail and Heal edit the rules from other
 * threads and wake the sleepers, which then look up their fault again.
 */
#include "demo/http/Traffic.h"

#include <algorithm>
#include <iterator>

namespace kavrel::demo {
namespace {

constexpr std::size_t RememberedRequests = 1000;

}  // namespace

std::vector<Request> Traffic::Requests(const QString& matching) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return request.Target.contains(matching); });
    return found;
}

void Traffic::ClearRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

void Traffic::Fail(const QString& matching, Fault fault) {
    const std::scoped_lock lock(_mutex);
    // FaultFor stops at the first match, so the newest rule has to stand in front.
    _rules.insert(_rules.begin(), {matching, fault});
    _rulesChanged.notify_all();
}

void Traffic::Heal() {
    const std::scoped_lock lock(_mutex);
    _rules.clear();
    _rulesChanged.notify_all();
}

Reply Traffic::Pass(const Request& request, const std::function<Reply()>& answer) {
    const std::optional<Fault> fault = Admit(request);
    if (fault == Fault::Refused) return {.Sent = Reply::Sending::Nothing};
    if (fault == Fault::NotFound) return Reply::NotFound();
    if (fault == Fault::Unavailable) return Reply::Text(503, "Service unavailable");
    if (fault == Fault::Junk) return Reply::Ok("text/html", "<html><p>Log in to use this network.</html>");
    if (fault == Fault::Empty) return Reply::Text(200, {});

    // Admit has released the mutex by now, so a slow service holds up no other request.
    Reply reply = answer();
    if (fault == Fault::CutOff) reply.Sent = Reply::Sending::HalfTheBody;
    if (fault == Fault::Trickled) reply.Sent = Reply::Sending::ByteByByte;
    return reply;
}

std::optional<Fault> Traffic::Admit(const Request& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    if (_requests.size() > RememberedRequests) _requests.pop_front();
    // Waiting frees the mutex, so Heal can get in. A newer matching rule also ends the stall, and
    // its fault then applies.
    _rulesChanged.wait(lock, [&] { return FaultFor(request) != Fault::Stalled; });
    return FaultFor(request);
}

std::optional<Fault> Traffic::FaultFor(const Request& request) const {
    const auto found =
        std::ranges::find_if(_rules, [&](const Rule& rule) { return request.Target.contains(rule.Matching); });
    if (found == _rules.end()) return std::nullopt;
    return found->Effect;
}

}  // namespace kavrel::demo
