/*
 * Installs itself as Qt's animation driver and advances it on each engine tick while it runs.
 */
#include "engine/ui/ClockAnimationDriver.h"

namespace kavrel {

ClockAnimationDriver::ClockAnimationDriver(Engine& engine)
    : _clock(engine.GetClock()), _tick(engine.Tick.Connect([this] {
          if (isRunning()) advance();
      })) {
    install();
}

qint64 ClockAnimationDriver::elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(_clock.Now() - _startTime).count();
}

void ClockAnimationDriver::start() {
    // Taken before the base starts, since `elapsed` counts from it.
    _startTime = _clock.Now();
    QAnimationDriver::start();
}

}  // namespace kavrel
