/*
 * Runs the online services several times over one data folder, with different consent files, and
 * checks that an event reaches the statistics file only when consent is given. Missing, refused
 * and unreadable consent all count as none.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/OnlineServices.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "support/TempPaths.h"

namespace kavrel {
namespace {

TEST(OnlineServices, KeepsEventsOnlyWithConsent) {
    const test::TempPaths paths;
    const test::LogCapture log;
    const QString events = paths.PersistentData + "/usage-statistics.jsonl";
    const auto run = [&](const char* consent) {
        if (consent) Files::Write(paths.PersistentData + "/cfg/consent.json", consent);
        OnlineServices services(paths);
        test::Await(services.Initialize("production"));
        services.RecordCustomEvent("scanned", {{"code", "a"}});
    };

    // Must come first: the later runs leave a consent file behind in the shared folder.
    run(nullptr);
    run(R"({"UsageStatistics": false})");
    run("not JSON");
    EXPECT_FALSE(Files::Exists(events));
    EXPECT_EQ(log.Lines().size(), 1);

    run(R"({"UsageStatistics": true})");
    EXPECT_EQ(Files::Read(events).toStdString(),
              R"({"Environment":"production","Name":"scanned","Parameters":{"code":"a"}})"
              "\n");
}

}  // namespace
}  // namespace kavrel
