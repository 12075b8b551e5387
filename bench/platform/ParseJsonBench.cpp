#include <string>

#include <benchmark/benchmark.h>

#include "platform/ParseJson.h"

namespace kavrel {
namespace {

/// Goal: 5 MB/s or more, whatever the shape: an object of a million members is what a hostile reply of 16 MiB holds.
void ParseAnObjectOfAMillionMembers(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < 1'000'000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    text += "}";
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ParseJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseAnObjectOfAMillionMembers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel
