/*
 * Times publishing one message through a hub with 100 subscriptions, of which a varying share
 * listens for its type.
 */
#include <benchmark/benchmark.h>

#include "core/events/EventHub.h"
#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"

namespace kavrel {
namespace {

/// Goal: 1 µs or less. The argument is how many of the 100 subscriptions take the message.
void PublishAmong100Subscriptions(benchmark::State& state) {
    EventProxy proxy;
    EventHub hub(proxy);
    std::int64_t calls = 0;
    const Connection tap = proxy.OnProxyMessageReceived([&](const IEventMessage&) { ++calls; });
    Subscriptions subscriptions;
    for (int i = 0; i < 100; ++i) {
        // With the argument 5, subscriptions 0 to 4 take the published type and the other 95 wait
        // for one that is not published here.
        if (i < state.range(0)) {
            subscriptions.Add<DownloadProgressEvent>(hub, [&] { ++calls; });
        } else {
            subscriptions.Add<DownloadErrorEvent>(hub, [&] { ++calls; });
        }
    }
    for ([[maybe_unused]] const auto iteration : state) hub.Publish(DownloadProgressEvent(&hub, 0.5F));
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(PublishAmong100Subscriptions)->Arg(5)->Arg(100);

}  // namespace
}  // namespace kavrel
