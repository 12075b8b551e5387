#include <benchmark/benchmark.h>

#include "simulator/tracking/SimulatedTracking.h"

namespace kavrel::simulator {
namespace {

/// A 432 x 912 frame with planes, light and depth, while the phone turns by the argument's degrees a frame.
/// Goal: 8 ms.
void CameraFrame(benchmark::State& state) {
    const Room room = Room::Default();
    Phone phone{.Position = room.StartPose().Position, .Pitch = 25};
    const Clock clock;
    SimulatedTracking tracking(room, phone, clock);
    tracking.Start();
    tracking.Configure({.Planes = true, .LightEstimation = true, .Depth = EnvironmentDepthMode::Best});
    tracking.Update(phone.ScreenSize);
    for ([[maybe_unused]] auto frame : state) {
        phone.Turn(static_cast<float>(state.range(0)), 0);
        benchmark::DoNotOptimize(&tracking.Update(phone.ScreenSize));
    }
}
BENCHMARK(CameraFrame)
    ->ArgName("turn")
    ->Arg(7)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Reading, painting and lighting the room. Goal: 150 ms.
void RoomSetUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(&Room::Default().Faces());
}
BENCHMARK(RoomSetUp)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::simulator
