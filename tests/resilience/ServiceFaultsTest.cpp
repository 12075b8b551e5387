/*
 * Makes each kind of service fault hit each request of downloads, catalogue lists, previews and
 * uploads, and checks what the user sees and that another try succeeds. ForEachCell goes through
 * the pairs of request and fault, and RunInto arms the fault, starts the action and waits until
 * the request has reached the service. After the check, a test heals the traffic and repeats the
 * action. One app serves all cells of a test, so counts are compared with their values at the
 * start of a cell, and panels must be gone before the next one.
 */
#include <algorithm>

#include <QThread>

#include <gmock/gmock.h>

#include "core/events/messages/Messages.h"
#include "resilience/harness/Roads.h"
#include "support/LogCapture.h"

namespace kavrel::test {
namespace {

using namespace std::chrono_literals;
using demo::Fault;

constexpr std::pair<Fault, const char*> Faults[]{
    {Fault::Refused, "refused"}, {Fault::Stalled, "stalled"}, {Fault::CutOff, "cut off"}, {Fault::NotFound, "404"},
    {Fault::Unavailable, "503"}, {Fault::Junk, "junk"},       {Fault::Empty, "empty"},
};

class ServiceFaults : public testing::Test {
protected:
    /// Runs `cell` for each fault on each of `requests`, with an empty cache, until one fails.
    void ForEachCell(const QStringList& requests, const std::function<void(const QString&, Fault)>& cell) {
        // A cached reply would keep the request from being sent, hence the empty cache for each
        // cell. Stopping at the first failure keeps a cell from starting in the state that a
        // failed one left.
        for (const QString& request : requests) {
            for (const auto& [fault, name] : Faults) {
                SCOPED_TRACE(request.toStdString() + ": " + name);
                backend.EmptyCache();
                cell(request, fault);
                if (HasFailure()) return;
            }
        }
    }

    /// Lets `attempt` run into `fault`. A stalled request is kept waiting for longer than any time-out.
    void RunInto(const QString& request, Fault fault, const std::function<void()>& attempt) {
        // Requests of earlier cells would end the wait below at once, and the fault has to be
        // armed before the attempt sends anything.
        backend.Traffic.ClearRequests();
        backend.Traffic.Fail(request, fault);
        attempt();
        ASSERT_TRUE(app.RunUntil([&] { return !backend.Traffic.Requests(request).empty(); })) << "never requested";
        // One second beyond the extended time-out, passed in app time and not by real waiting.
        if (fault == Fault::Stalled) app.Step(Seconds(backend.Settings.GeneralSettings.ExtendedWebRequestTimeout + 1));
    }

    /// Gives the first of `names` to appear.
    QString Await(const QStringList& names) {
        // Searches in the order of the list, so if two names show in the same step, the one listed
        // first is given.
        const auto shown = [&] { return std::ranges::find_if(names, [&](auto& name) { return app.Shows(name); }); };
        const bool appeared = app.RunUntil([&] {
            // The app's time has to move on here, in steps small enough to catch what shows only
            // briefly.
            app.Pass(4ms);
            return shown() != names.end();
        });
        return appeared ? *shown() : "nothing";
    }

    LogCapture log;
    Backend backend;
    SteppedApp app{backend};
};

class DownloadFaults : public ServiceFaults, public testing::WithParamInterface<DownloadRoad> {};

TEST_P(DownloadFaults, ShowTheErrorPanelForAWhileAndTheNextTrySucceeds) {
    const DownloadRoad& road = GetParam();
    ForEachCell(road.Requests, [&](const QString& request, Fault fault) {
        app.Open(road.Scene);
        const int errors = app.Count<DownloadErrorEvent>();
        const int shown = app.Count<PreparationCompleteEvent>();
        // Counts the loads that have ended since the start of this cell, with either outcome: 1
        // after the faulty try, 2 after the next one.
        const auto ended = [&] {
            return app.Count<DownloadErrorEvent>() + app.Count<PreparationCompleteEvent>() - errors - shown;
        };

        RunInto(request, fault, [&] { road.Start(app, backend); });
        ASSERT_TRUE(app.RunUntil([&] { return ended() > 0; }));
        // One load has ended, so if the number of completions is unchanged, it ended with an
        // error.
        ASSERT_EQ(app.Count<PreparationCompleteEvent>(), shown) << "taken for a success";
        // The panel is checked 400 ms after the error and must be gone 2.5 s later, at 2.9 s.
        app.Pass(400ms);
        EXPECT_TRUE(app.Shows("errorPanel"));
        app.Pass(2500ms);
        EXPECT_FALSE(app.Shows("errorPanel") || app.Shows("loadingPanel") || app.Shows("progressPanel"));

        backend.Traffic.Heal();
        road.Start(app, backend);
        // Waits for the second end of either kind; the two counts below then tell that it was a
        // success.
        ASSERT_TRUE(app.RunUntil([&] { return ended() > 1; }));
        EXPECT_EQ(app.Count<DownloadErrorEvent>(), errors + 1);
        EXPECT_EQ(app.Count<PreparationCompleteEvent>(), shown + 1);
    });
}

INSTANTIATE_TEST_SUITE_P(, DownloadFaults, testing::ValuesIn(DownloadRoads()), testing::PrintToStringParamName());

TEST_F(ServiceFaults, AReplyThatTricklesInEndsWithItsRequestsTimeOut) {
    // Short time-outs keep the test short, as the loop below sleeps in real time for as long as
    // the app's time runs.
    GeneralSettings& general = backend.Settings.GeneralSettings;
    general.WebRequestTimeout = 2;
    general.ExtendedWebRequestTimeout = 3;
    const DownloadRoad tile = DownloadRoads().front();
    // The item information has the plain time-out, the tile renderer the extended one.
    for (const auto& [request, timeout] : {std::pair("/GetBasketObjectInfo", Seconds(general.WebRequestTimeout)),
                                           std::pair("/api/info/", Seconds(general.ExtendedWebRequestTimeout))}) {
        SCOPED_TRACE(request);
        backend.EmptyCache();
        app.Open(tile.Scene);
        RunInto(request, Fault::Trickled, [&] { tile.Start(app, backend); });

        // The app's time keeps pace with the trickle, so a time-out that only waited for a silence would never end.
        Seconds passed{};
        // Continues from the time already passed. With a time-out of 2 s, the first call runs to
        // 1.5 s and the second from there to 3 s.
        const auto runUntil = [&](Seconds end) {
            for (constexpr Seconds Frame = 50ms; passed < end; passed += Frame) {
                QThread::msleep(50);
                app.Step(Frame);
            }
        };
        runUntil(timeout - 500ms);
        EXPECT_FALSE(app.Shows("errorPanel")) << "before the time-out";
        runUntil(timeout + 1s);
        EXPECT_TRUE(app.Shows("errorPanel")) << "after the time-out";

        backend.Traffic.Heal();
        // Gives the error panel time to go, or the next request's check before its time-out would
        // see the old one.
        app.Pass(3s);
    }
}

TEST_F(ServiceFaults, ACatalogueListOffersARetryThatSucceeds) {
    struct Tab {
        QString Scene;
        std::size_t Index;
        QStringList Requests;
    };
    // The grout tab needs two requests, and a fault in either must lead to the same error panel.
    const Tab tabs[]{{"AR Tiling", 0, {"/objectlist/tiles/"}},
                     {"AR Tiling", 1, {"/series/grouts/", "/objectlist/grouts/"}},
                     {"AR Placement", 0, {"/objectlist/roomobjects/"}},
                     {"AR Plan", 0, {"/projects/list.xml"}}};
    for (const Tab& tab : tabs) {
        // Starts from a fresh scene. The first tab needs no click, as it is the one that opens
        // with the catalogue.
        const auto open = [&] {
            app.Open(tab.Scene);
            app.Click("catalogueButton");
            if (tab.Index > 0) app.Click("tabButton", tab.Index);
        };
        ForEachCell(tab.Requests, [&](const QString& request, Fault fault) {
            RunInto(request, fault, open);
            // No bytes are a well-formed protocol message: a list with nothing in it.
            const bool isEmptyList = fault == Fault::Empty && !request.endsWith(".xml");
            // Waiting for the wrong outcomes too makes a mistake show up at once by name, not as a
            // wait that runs out.
            ASSERT_EQ(Await({"errorPanel", "noItems", "cell"}), isEmptyList ? "noItems" : "errorPanel");

            backend.Traffic.Heal();
            // An empty list counts as a success, so it is opened anew instead of retried. The
            // cache is not emptied in between, so cells appear only if the empty reply was not
            // kept.
            isEmptyList ? open() : app.Click("retryButton");
            EXPECT_EQ(Await({"errorPanel", "cell"}), "cell");
        });
    }
}

TEST_F(ServiceFaults, ACellWithoutItsPreviewSaysSoAndCanBePicked) {
    ForEachCell({"/preview/"}, [&](const QString& request, Fault fault) {
        app.Open("AR Tiling");
        // The list itself loads undisturbed, as only previews are faulty. The preview is requested
        // once a cell is there, so the attempt waits for one and then gives it 400 ms.
        RunInto(request, fault, [&] {
            app.Click("catalogueButton");
            Await({"cell"});
            app.Pass(400ms);
        });
        ASSERT_EQ(Await({"previewError"}), "previewError");

        backend.Traffic.Heal();
        const int shown = app.Count<PreparationCompleteEvent>();
        // Picking the cell must work although its preview failed, so the test waits for one more
        // completed preparation.
        app.Click("cell");
        EXPECT_TRUE(app.RunUntil([&] { return app.Count<PreparationCompleteEvent>() > shown; }));
    });
}

TEST_F(ServiceFaults, AnUploadShowsTheErrorPanelAndNoPinAndTheNextTrySucceeds) {
    // Text that is no number converts to 0, so an empty or missing code does not count as a pin.
    const auto showsPin = [&] { return app.TextOf("pinCode").toInt() > 0; };
    // Done once, as the measured room stays for all cells.
    MeasureARoom(app);
    ForEachCell({"/mobile/"}, [&](const QString& request, Fault fault) {
        RunInto(request, fault, [&] { app.Click("shareRoomButton"); });
        // An upload has no time-out.
        if (fault != Fault::Stalled) ASSERT_EQ(Await({"errorPanel"}), "errorPanel");
        // Long enough for the error panel to go by itself. A stalled upload, still waiting, must
        // show neither an error nor a pin.
        app.Pass(4s);
        EXPECT_FALSE(app.Shows("errorPanel") || showsPin());

        app.Click("closeButton");
        backend.Traffic.Heal();
        app.Click("shareRoomButton");
        EXPECT_TRUE(app.RunUntil(showsPin));
        // Closes the panel with the pin, so that the next cell starts without one on screen.
        app.Click("closeButton");
    });
}

}  // namespace
}  // namespace kavrel::test
