/*
 * Gathers two times for each frame, its whole interval and its logic without the simulator's own
 * work, and condenses them into figures on request. The handler connected in the constructor fills
 * the lists; Take empties them and restarts the wall time, so each call covers only the frames
 * since the one before.
 */
#include "simulator/script/FrameStatistics.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

namespace kavrel::simulator {
namespace {

double Milliseconds(Seconds time) {
    // Rounds to whole microseconds: 0.0166667 s becomes 16.667.
    return std::round(time.count() * 1e6) / 1e3;
}

double Median(std::vector<Seconds>& times) {
    if (times.empty()) return 0;
    // For an even count this is the upper of the two middle values, such as index 2 of 4.
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return Milliseconds(*middle);
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

FrameStatistics::FrameStatistics(FrameLoop& loop, const SimulatedTracking& tracking)
    : _frameEnded(loop.FrameEnded.Connect([this, &tracking](const FrameTiming& frame) {
          // TimeSpent is a running total, so totals of 5 ms and then 7 ms take 2 ms off this
          // frame's logic.
          const Seconds simulating = tracking.TimeSpent() - std::exchange(_simulatorTime, tracking.TimeSpent());
          _intervals.push_back(frame.Interval);
          _logic.push_back(frame.Logic - simulating);
      })) {}

Json FrameStatistics::Take() {
    const auto now = std::chrono::steady_clock::now();
    auto intervals = std::exchange(_intervals, {});
    auto logic = std::exchange(_logic, {});
    return {{"wall_ms", Milliseconds(now - std::exchange(_since, now))},
            {"frames", intervals.size()},
            {"median_ms", Median(intervals)},
            {"longest_ms", intervals.empty() ? 0 : Milliseconds(std::ranges::max(intervals))},
            {"logic_median_ms", Median(logic)},
            {"rss_mb", ResidentMegabytes()}};
}

}  // namespace kavrel::simulator
