#pragma once

#include <chrono>
#include <vector>

#include "engine/ui/FrameLoop.h"
#include "platform/Json.h"
#include "simulator/tracking/SimulatedTracking.h"

namespace kavrel::simulator {

/// Measures frames for the script's `stats`.
class FrameStatistics {
public:
    FrameStatistics(FrameLoop& loop, const SimulatedTracking& tracking);

    /// The figures since the last call.
    Json Take();

private:
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    Seconds _simulatorTime{};
    std::vector<Seconds> _intervals;
    std::vector<Seconds> _logic;
    Connection _frameEnded;
};

}  // namespace kavrel::simulator
