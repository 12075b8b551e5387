#pragma once

#include "tracking/TrackingTypes.h"

namespace kavrel::simulator {

/// Hands out ids that are never used again, not even after a reset.
class TrackableIds {
public:
    TrackableId Next() { return {0, ++_last}; }

private:
    std::uint64_t _last = 0;
};

}  // namespace kavrel::simulator
