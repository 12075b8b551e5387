#pragma once

#include "core/cache/NullCache.h"
#include "core/events/EventHub.h"
#include "fuzz/targets/Replies.h"
#include "modes/plan/loading/ARProjectDataLoader.h"
#include "support/FakeReachability.h"

namespace kavrel::test::fuzz {

/// What the plan mode's loader and its catalogue tab need, with the pieces of `replies` for a server.
struct PlanServices {
    explicit PlanServices(const QByteArray& replies) : Http(replies) {}

    EventProxy Proxy;
    EventHub Hub{Proxy};
    Replies Http;
    NullCache Cache;
    FakeReachability Reachability;
    Clock Time;
    AppPaths Paths;
    GeneralSettings General;
    ARPlan::ARProjectDataLoader::Settings Options;
    ARPlan::ARProjectDataLoader::Services All{Hub, Http, Cache, Reachability, Time, Paths, General, Options};
};

}  // namespace kavrel::test::fuzz
