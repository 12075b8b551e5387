/*
 * Breaks off a download at each of its requests and at successive steps of its cache reads, by
 * destroying the app or by leaving the scene, and checks that no task stays behind. The fixture
 * holds a backend whose traffic can stall and an app that is stepped by hand. Each test ends a
 * load midway and then counts tasks or completions; the request tests finally load the item
 * undisturbed.
 */
#include <optional>

#include <QThreadPool>

#include <gmock/gmock.h>

#include "core/SceneNames.h"
#include "core/events/messages/Messages.h"
#include "resilience/harness/Roads.h"
#include "support/LogCapture.h"

// What goes wrong here is a task that comes back to something that is gone. Mostly only the sanitizers see that.
namespace kavrel::test {
namespace {

class Interruption : public testing::TestWithParam<DownloadRoad> {
protected:
    int Shown() { return app->Count<PreparationCompleteEvent>(); }

    bool RunsOutOfTasks() {
        return app->RunUntil([this] {
            app->Step(Seconds(0.005));
            return RunningTaskCount() == 0;
        });
    }

    // Waits for either outcome, so a failed load ends the wait at once instead of running it out.
    // The error count covers the app's whole life, so an earlier error fails here too.
    void ExpectThatTheItemStillLoads() {
        backend.Traffic.Heal();
        app->Open(road.Scene);
        const int before = Shown();
        road.Start(*app, backend);
        EXPECT_TRUE(app->RunUntil([&] { return Shown() + app->Count<DownloadErrorEvent>() > before; }));
        EXPECT_EQ(app->Count<DownloadErrorEvent>(), 0);
    }

    // The cache must be empty for the request to go out at all, and the old requests are cleared
    // so that only a new one ends the wait.
    void StartUntilStalledAt(const QString& request) {
        backend.EmptyCache();
        backend.Traffic.ClearRequests();
        backend.Traffic.Fail(request, demo::Fault::Stalled);
        app->Open(road.Scene);
        road.Start(*app, backend);
        ASSERT_TRUE(app->RunUntil([&] { return !backend.Traffic.Requests(request).empty(); }));
    }

    const DownloadRoad& road = GetParam();
    LogCapture log;
    Backend backend;
    // Optional, so that a test can destroy the app and build another on the same backend. Declared
    // after the backend, it also goes first.
    std::optional<SteppedApp> app{std::in_place, backend};
};

TEST_P(Interruption, TheAppCanQuitDuringAnyRequest) {
    for (const QString& request : road.Requests) {
        StartUntilStalledAt(request);
        app.reset();
        // Nothing steps an app any more, so its destruction alone has to end the tasks.
        EXPECT_EQ(RunningTaskCount(), 0) << request.toStdString();
        backend.Traffic.Heal();
        app.emplace(backend);
    }
    ExpectThatTheItemStillLoads();
}

TEST_P(Interruption, TheSceneCanCloseDuringAnyRequest) {
    for (const QString& request : road.Requests) {
        StartUntilStalledAt(request);
        app->Open(SceneNames::MainMenu);
        backend.Traffic.Heal();
        EXPECT_TRUE(RunsOutOfTasks()) << request.toStdString();
    }
    EXPECT_EQ(Shown(), 0);
    ExpectThatTheItemStillLoads();
}

TEST_P(Interruption, TheSceneCanCloseDuringAnyReadOfTheCache) {
    ExpectThatTheItemStillLoads();
    // A read ends on a worker and goes on from the event loop, so each turn of that takes the load one step further.
    int interrupted = 0;
    // Each pass allows one more turn than the last before the scene closes: none, then one, then
    // two, until the item shows in time.
    for (bool ended = false; !ended; ++interrupted) {
        app->Open(road.Scene);
        const int before = Shown();
        road.Start(*app, backend);
        for (int step = 0; step < interrupted && Shown() == before; ++step) {
            // Waiting for the workers first makes a finished read ready for this turn, so the
            // number of turns decides where the load stands.
            QThreadPool::globalInstance()->waitForDone();
            app->Step();
        }
        ended = Shown() > before;
        app->Scenes.LoadScene(SceneNames::MainMenu);
        app->Scenes.RunFrame({});
        ASSERT_TRUE(RunsOutOfTasks());
    }
    // At least four passes are needed, or the load was over too soon to be interrupted at
    // different points.
    EXPECT_GT(interrupted, 3);
    EXPECT_EQ(app->Count<DownloadErrorEvent>(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Interruption, testing::ValuesIn(DownloadRoads()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kavrel::test
