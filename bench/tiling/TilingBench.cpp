/*
 * Times the load of one tile link when its answers are already in the cache. Demo services on the
 * loopback address stand in for the web, and a downloader with two providers, sharing one HTTP
 * client and one cache, fetches from them. A first load runs outside the timed loop, and the loop
 * then repeats the same load.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "core/cache/TemporaryStorageCache.h"
#include "core/events/EventHub.h"
#include "core/events/EventProxy.h"
#include "demo/DemoServices.h"
#include "modes/tiling/download/ARTileDownloader.h"
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "platform/http/HttpClient.h"
#include "support/Await.h"
#include "support/FakeReachability.h"
#include "support/TempPaths.h"

namespace kavrel::ARTile {
namespace {

/// From the link of a tile that has been seen before to its tiling data, with four maps of 1024 px.
/// Goal: 300 ms until it is on the floor, which takes one more frame.
void LoadCachedTile(benchmark::State& state) {
    // Port 0 takes any free port, so the benchmark can run beside an app that holds the usual
    // ones. The addresses below must therefore come from Origin().
    const demo::DemoServices services({.Port = 0, .StagingPort = 0});
    const QString api = services.Origin() + "/api/";
    const GeneralSettings general;
    const TressolaItemInfoProvider::Settings platform{.ItemInfoProviderEndpoint =
                                                          services.Origin() + "/quentar/GetBasketObjectInfo?id={0}"};
    const KavrelTileRendererTileTextureProvider::Settings renderer{.HashAPI = api + "tileid/{0}/groutid/{1}",
                                                                   .TextureAPI = api + "hash/{0}",
                                                                   .TextureDescriptorAPI = api + "info/{0}",
                                                                   .Credentials = services.Credential()};

    Clock clock;
    test::FakeReachability reachability;
    HttpClient http(clock, reachability);
    const test::TempPaths paths;
    TemporaryStorageCache cache(paths);
    EventProxy proxy;
    EventHub hub(proxy);
    ARTileDownloader downloader(hub,
                                std::make_unique<KavrelTileRendererTileTextureProvider>(general, renderer, cache, http),
                                std::make_unique<TressolaItemInfoProvider>(general, platform, cache, http));

    const QString glazedTile = "https://" + general.ARTileQRCodePrefix + "/t:1301";
    const auto load = [&] { test::Await(downloader.DownloadItem(glazedTile, {.GroutId = "21"}, {})); };
    // Fills the cache before the clock runs; without it, the first timed round would include the
    // full download.
    load();
    for ([[maybe_unused]] const auto iteration : state) load();
}
// Wall-clock time decides, since a load also waits for other threads. CPU time is counted for the
// whole process, demo servers included.
BENCHMARK(LoadCachedTile)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

}  // namespace kavrel::ARTile
