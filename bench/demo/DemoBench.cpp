/*
 * Times the demo's services from start to stop, and the drawing of tile textures and previews.
 */
#include <benchmark/benchmark.h>

#include "demo/DemoServices.h"
#include "demo/tiles/TileRenderer.h"

namespace kavrel::demo {
namespace {

/// Goal: 100 ms or less.
void StartWithPrintsAndStop(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Built and destroyed within the iteration, so stopping the services is in the measured
        // time too.
        const DemoServices services({.Port = 0, .StagingPort = 0});
        std::array prints{services.TileCard(), services.ProjectCard(), services.SessionCard(), services.TablePlan()};
        benchmark::DoNotOptimize(prints);
    }
}
// CPU time is taken for the whole process, so work on other threads counts as well.
BENCHMARK(StartWithPrintsAndStop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The id has to be one that FindTile knows, since its result is dereferenced unchecked.
void Textures(benchmark::State& state, const char* tileId) {
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(RenderTextures(*FindTile(tileId), Grouts().front(), 1024));
    }
}
BENCHMARK_CAPTURE(Textures, Marble, "1101")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Textures, Wood, "2101")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void MarblePreview(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(RenderPreview(*FindTile("1101"), 128));
}
BENCHMARK(MarblePreview)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace kavrel::demo
