/*
 * Lets a seeded random user loose on the app, then checks that it got around and left neither
 * errors in the log nor tasks running.
 */
#include <set>
#include <string>

#include <QRegularExpression>

#include <gmock/gmock.h>

#include "core/events/messages/Messages.h"
#include "resilience/random/RandomUser.h"
#include "support/LogCapture.h"

namespace kavrel::test {
namespace {

// Another run: KAVREL_RANDOM_SEED=7 build-sanitize/bin/random_tests
TEST(RandomRun, FiveThousandActionsGetEverywhereAndBreakNothing) {
    const LogCapture log;
    Backend backend;
    std::set<std::string> visited;
    {
        SteppedApp app(backend);
        // Without the variable the seed is 0.
        RandomUser user(app, backend, qEnvironmentVariableIntValue("KAVREL_RANDOM_SEED"));
        for (int action = 0; action < 5000; ++action) {
            user.Act();
            visited.insert(app.Scenes.ActiveSceneName().toStdString());
            // Drawing is costly, so just 125 of the 5000 actions are followed by it.
            if (action % 40 == 0) app.Draw();
        }
        EXPECT_GT(user.Taps().size(), 70U) << "different controls";
        EXPECT_GT(app.Count<PreparationCompleteEvent>(), 10) << "items shown";
    }
    EXPECT_THAT(visited, testing::SizeIs(7));
    EXPECT_THAT(log.Lines().filter(QRegularExpression(R"(\.qml:\d+|could not be opened)")), testing::IsEmpty());
    // Checked after the inner block, when the app has been destroyed and must have ended its
    // tasks.
    EXPECT_EQ(RunningTaskCount(), 0);
}

}  // namespace
}  // namespace kavrel::test
