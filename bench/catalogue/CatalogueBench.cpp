/*
 * Measures the tile catalogue from end to end: the time to the first cells, the scrolling of a
 * long grid, and searching or filtering. A local test server answers with a generated tile list
 * and one preview picture, so each run sees the same data. The fixture holds the server, engine,
 * window and frame loop together, and the browser built on it loads through the real HTTP client.
 * Everything but the server's handlers is driven from the main thread, which has to keep its event
 * loop turning for tasks and frames to advance.
 */
#include <atomic>
#include <chrono>
#include <fstream>

#include <QBuffer>
#include <QEventLoop>
#include <QQuickWindow>

#include <TileProtocol.pb.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "catalogue/providers/TileDirectoryBrowserProvider.h"
#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "catalogue/ui/grid/ProgressiveScrollView.h"
#include "core/events/EventHub.h"
#include "engine/ui/Display.h"
#include "engine/ui/FrameLoop.h"
#include "engine/ui/UiRoot.h"
#include "platform/http/HttpClient.h"
#include "support/FakeReachability.h"
#include "support/TestServer.h"

// Goals with 10,000 tiles: the first cells within 500 ms of the click, and within five times what 100 tiles take; a
// search or a filter in 10 ms; previews fetched only for the cells in reach; at most 150 MB added.
namespace kavrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::string TileList(int count) {
    webprotocol::TileObjectsCollection list;
    for (int i = 0; i < count; ++i) {
        webprotocol::TileMetadata& tile = *list.add_objects()->mutable_metadata();
        tile.set_objectid(i);
        tile.set_brand("Brand " + std::to_string(i % 5));
        // 7919 is prime, so for the counts used here the products modulo `count` hit each number
        // once, out of order: with 100 tiles, tiles 0, 1 and 2 get 0, 19 and 38. The largest
        // product, 9,999 * 7919, still fits an int.
        tile.set_ordernumber("Range " + std::to_string(i * 7919 % count));
        tile.set_formatwidth(static_cast<float>(100 * (1 + i % 12)));
        tile.set_formatheight(static_cast<float>(100 * (1 + i % 5)));
        // Raised by 2 before each use, so the names repeat after 5 tiles, the descriptions after
        // 7, and the series, the last list, after 23. The properties thus have different numbers
        // of distinct values to filter by.
        int variety = 3;
        for (auto* texts :
             {tile.mutable_name(), tile.mutable_description(), tile.mutable_tiletype(), tile.mutable_color(),
              tile.mutable_material(), tile.mutable_usagearea(), tile.mutable_destination(), tile.mutable_style(),
              tile.mutable_surface(), tile.mutable_series()}) {
            variety += 2;
            for (const char* language : {"English", "German"}) {
                auto& entry = *texts->add_strings();
                entry.set_key(language);
                entry.set_value("Property value " + std::to_string(i % variety));
            }
        }
    }
    return list.SerializeAsString();
}

std::string Preview() {
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG");
    return jpeg.data().toStdString();
}

// The first two fields of statm are the total and the resident size, both in pages. With pages of
// 4,096 bytes, 25,600 resident pages give about 104.9, in units of a million bytes.
double ResidentMegabytes() {
    double size = 0;
    double pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Drives a task to its end from code that is no coroutine, then takes the result out of the
// awaiter by hand. The loop sleeps while no event is pending, so the task's completion has to come
// with an event on this thread.
template <class T>
T Wait(Task<T> task) {
    while (!task.isReady()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return task.operator co_await().await_resume();
}

/// The tiling mode's tile tab on a phone-sized window, over a loopback service with `count` tiles.
class Shop final : IShareSheet, ILinkOpener {
public:
    explicit Shop(int count) : _list(TileList(count)) {
        _engine.TargetFrameRate = 60;
        _window.resize(432, 912);
        _display.setSize(_window.size());
        _window.show();
        // Keeps one tab, the one that Tab() hands out and the provider is created from.
        _tabs.TabConfigurations.resize(1);
        _providers.Register<TileDirectoryBrowserProvider>("TileDirectoryBrowserProvider", _http, _texts, _general,
                                                          _settings);
    }

    const TabConfiguration& Tab() const { return _tabs.TabConfigurations.front(); }
    ItemList Items() { return Wait(_providers.Create(Tab().ProviderBinding)->GetItems()); }

    /// As at the start of a scene: built, closed, and with nothing loaded.
    std::unique_ptr<ItemDirectoryBrowser> MakeBrowser() {
        auto browser = _ui.Create<ItemDirectoryBrowser>("Kavrel.Catalogue", "ItemBrowserPrefab");
        browser->Init({_engine, _hub, _http, _texts, *this, *this}, _tabs, _providers, _swipes);
        _ui.Attach(*browser);
        return browser;
    }

    /// Returns when a frame has been drawn at whose end `condition` holds.
    void RunUntil(const std::function<bool()>& condition) {
        // The condition is looked at only when a frame ends, so even one that holds already costs
        // a frame. There is no timeout: a condition that can fail to come true needs an
        // alternative that ends the wait.
        QEventLoop loop;
        const Connection listener = _frames.FrameEnded.Connect([&](const FrameTiming&) {
            if (condition()) loop.quit();
        });
        loop.exec();
    }

    // Atomic because the server's handlers count on their own threads while the benchmarks read on
    // the main one.
    std::atomic_int PreviewRequests = 0;

private:
    void Share(const ShareContent& /*content*/) override {}
    void OpenWebPage(const QUrl& /*url*/) override {}

    // The order of the members matters from here on. The list and the preview come before the
    // server whose handlers read them, the settings after the server whose address they take, and
    // the display after the engine and window it refers to.
    std::string _list;
    std::string _preview = Preview();
    test::TestServer _server{[this](httplib::Server& server) {
        server.Get("/objectlist/.*",
                   [this](auto&, auto& reply) { reply.set_content(_list, "application/octet-stream"); });
        server.Get("/preview/.*", [this](auto&, auto& reply) {
            ++PreviewRequests;
            reply.set_content(_preview, "image/jpeg");
        });
    }};
    Clock _clock;
    Engine _engine{_clock};
    test::FakeReachability _network;
    HttpClient _http{_clock, _network};
    EventProxy _proxy;
    EventHub _hub{_proxy};
    Localization _texts;
    GeneralSettings _general;
    TileDirectoryBrowserProvider::Settings _settings{_server.Url("/"), {"Vendor"}};
    ItemDirectoryBrowserTabConfiguration _tabs = ItemDirectoryBrowserTabConfiguration::Load("TilingCatalogue", {});
    ProviderRegistry _providers;
    SwipeDetection _swipes{_engine.GetInput()};
    QQuickWindow _window;
    Display _display{_engine, *_window.contentItem()};
    QQmlEngine _qml;
    UiRoot _ui{_qml, _display};
    FrameLoop _frames{_engine, _window, [] { return false; }};
};

void FirstCells(benchmark::State& state) {
    Shop shop(static_cast<int>(state.range(0)));
    double addedMegabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto browser = shop.MakeBrowser();
        // Taken once the browser is built, so that only what enabling and loading add is counted.
        const double before = ResidentMegabytes();

        const auto click = SteadyClock::now();
        browser->Enable([](const ItemPtr&) {}, [] {});
        // A failed load shows no cell, so the offer to retry ends the wait as well.
        shop.RunUntil([&] { return browser->findChild<BrowserElement*>() || browser->CanRetry(); });
        // The clock stops at the first cells; the wait below for the remaining tasks is not part
        // of the reported time.
        state.SetIterationTime(Seconds(SteadyClock::now() - click).count());
        if (browser->CanRetry()) state.SkipWithError("No cells were shown.");

        // Lets the outstanding work finish, so that its memory and previews are counted and none
        // of it runs on into the next iteration.
        shop.RunUntil([] { return RunningTaskCount() == 0; });
        addedMegabytes = std::max(addedMegabytes, ResidentMegabytes() - before);
        UiRoot::Detach(*browser);
    }
    // The shop outlives the iterations and its count only grows, so the counter is divided by
    // them: 100 requests in 5 iterations are reported as 20.
    state.counters["previews"] = {static_cast<double>(shop.PreviewRequests), benchmark::Counter::kAvgIterations};
    state.counters["added_mb"] = addedMegabytes;
}
BENCHMARK(FirstCells)->Arg(100)->Arg(10'000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Through the first 1,000 tiles, a row in every frame.
void ScrollFar(benchmark::State& state) {
    Shop shop(10'000);
    const auto browser = shop.MakeBrowser();
    const double before = ResidentMegabytes();
    browser->Enable([](const ItemPtr&) {}, [] {});
    shop.RunUntil([] { return RunningTaskCount() == 0; });
    const auto& grid = *browser->findChild<ProgressiveScrollView*>();
    qreal position = 0;
    for ([[maybe_unused]] auto iteration : state) {
        grid.ScrollView->setProperty("contentY", position += grid.CellSize.height() + grid.Spacing);
        // Holds at once, so this returns at the end of the next frame drawn: an iteration is one
        // scroll step and its frame.
        shop.RunUntil([] { return true; });
    }
    shop.RunUntil([] { return RunningTaskCount() == 0; });
    state.counters["previews"] = shop.PreviewRequests.load();
    state.counters["added_mb"] = ResidentMegabytes() - before;
    UiRoot::Detach(*browser);
}
BENCHMARK(ScrollFar)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the change to the result on the main thread, with every other value of `activeFilters` filters active.
void Query(benchmark::State& state, int activeFilters, const QString& searchText) {
    // Loading the tiles and building the filters happen before the timed loop, which has only the
    // query and the wait for its result.
    Shop shop(10'000);
    ItemDirectoryBrowserFilter engine(shop.Tab());
    Wait(engine.AddItems(shop.Items()));
    Filters filters = engine.GetFilters();
    for (int i = 0; i < activeFilters; ++i) {
        // A filter with five values gets its values 0, 2 and 4 switched on.
        for (std::size_t j = 0; j < filters[i].FilterValues.size(); j += 2) filters[i].FilterValues[j].Active = true;
    }
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["found"] = static_cast<double>(Wait(engine.GetFilteredItems(filters, searchText)).size());
    }
}
BENCHMARK_CAPTURE(Query, search, 0, "range 12")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, filter, 3, "")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel
