/*
 * Reports whatever the test last wrote to its flag, reachable at first.
 */
#pragma once

#include "platform/device/IReachability.h"

namespace kavrel::test {

struct FakeReachability final : IReachability {
    bool IsInternetReachable() const override { return Reachable; }

    bool Reachable = true;
};

}  // namespace kavrel::test
