/*
 * Runs a fetch beside a second task that passes on its progress once per frame. The two meet in a
 * small shared record.
 */
#include "modes/plan/loading/FetchWithProgress.h"

#include <memory>

#include <QScopeGuard>

#include "core/net/WebRequests.h"

namespace kavrel::ARPlan {
namespace {

struct Transfer {
    float Progress = 0;
    bool IsDone = false;
};

Task<> ReportEveryFrame(Clock& clock, std::shared_ptr<const Transfer> transfer, std::function<void(float)> report) {
    while (!transfer->IsDone) {
        report(transfer->Progress);
        co_await clock.EndOfFrame();
    }
}

}  // namespace

Task<QByteArray> FetchWithProgress(IHttpClient& http, Clock& clock, HttpRequest request,
                                   std::function<void(float)> report) {
    const auto transfer = std::make_shared<Transfer>();
    // Runs on failure and cancellation too; without it the reporter would never leave its loop.
    const auto finish = qScopeGuard([&] { transfer->IsDone = true; });
    // Only records the value, so however often it is called, `report` hears one value per frame.
    request.OnProgress = [transfer](float progress) { transfer->Progress = progress; };
    Spawn(ReportEveryFrame(clock, transfer, std::move(report)));
    co_return co_await Fetch(http, std::move(request));
}

}  // namespace kavrel::ARPlan
