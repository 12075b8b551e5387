/*
 * Steps a clock by hand and checks when and in what order it resumes the coroutines waiting on it,
 * then runs work on another thread. The helper tasks push a number into a vector once their wait
 * is over, so the vector's order is the order of resumption. Nobody awaits a spawned task, so the
 * tests learn how it ended from RunningTaskCount and the log.
 */
#include <QThread>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Task.h"
#include "support/Await.h"
#include "support/LogCapture.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

Task<> NoteAfter(Clock* clock, Seconds delay, std::vector<int>* notes, int note) {
    co_await clock->Delay(delay);
    notes->push_back(note);
}

Task<> NoteWhenDrawn(Clock* clock, std::vector<int>* notes, int note) {
    co_await clock->Drawn();
    notes->push_back(note);
}

TEST(Clock, WhatWaitsForThePictureResumesWithTheFirstWholePictureOfAllThatChangedBeforeIt) {
    Clock clock;
    std::vector<int> notes;
    Spawn(NoteWhenDrawn(&clock, &notes, 1));
    clock.BeginFrame(16ms);
    clock.ResumeDue();
    Spawn(NoteWhenDrawn(&clock, &notes, 2));
    clock.PictureTaken(true);
    EXPECT_THAT(notes, ElementsAre(1, 2));

    // What changes after a frame's picture is in the next frame's.
    Spawn(NoteWhenDrawn(&clock, &notes, 3));
    clock.EndFrame();
    clock.BeginFrame(16ms);
    clock.ResumeDue();
    // A picture that is not whole releases nobody, so 3 is still missing after this frame's end.
    clock.PictureTaken(false);
    clock.EndFrame();
    EXPECT_THAT(notes, ElementsAre(1, 2));
    // Without a picture, a frame counts as drawn whole at its end.
    clock.Step(16ms);
    EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST(Clock, ResumesDelaysWhenTheyAreDueInTheOrderOfTheirEnds) {
    Clock clock;
    std::vector<int> notes;
    Spawn(NoteAfter(&clock, 1s, &notes, 1));
    Spawn(NoteAfter(&clock, 950ms, &notes, 2));
    Spawn(NoteAfter(&clock, 1s, &notes, 3));

    // Nine steps reach 900 ms, short of both ends. The tenth makes the three due at once, and they
    // resume by end time, then by start: 2, 1, 3.
    for (int i = 0; i < 9; ++i) clock.Step(100ms);
    EXPECT_THAT(notes, testing::IsEmpty());
    clock.Step(100ms);
    EXPECT_THAT(notes, ElementsAre(2, 1, 3));
}

TEST(Clock, UnwindsWaitingTasksQuietlyWhenItGoes) {
    const test::LogCapture log;
    std::vector<int> notes;
    {
        Clock clock;
        Spawn(NoteAfter(&clock, 1s, &notes, 1));
        Spawn(NoteWhenDrawn(&clock, &notes, 2));
        EXPECT_EQ(RunningTaskCount(), 2);
    }
    EXPECT_EQ(RunningTaskCount(), 0);
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST(Task, WorkRunsOnAnotherThreadAndItsFailureIsLoggedBySpawn) {
    EXPECT_NE(test::Await(RunOnWorker([] { return QThread::currentThread(); })), QThread::currentThread());

    const test::LogCapture log;
    Spawn(RunOnWorker([] { throw FormatError("out of grout"); }));
    // The failure comes from a worker, so the log is read only once the task has ended.
    ASSERT_TRUE(test::WaitUntil([] { return RunningTaskCount() == 0; }));
    EXPECT_TRUE(log.Contains("out of grout"));
}

}  // namespace
}  // namespace kavrel
