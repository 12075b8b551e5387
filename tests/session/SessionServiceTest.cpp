/*
 * Runs the session integration, its adapter and the HTTP client against a local server that can be
 * told to fall silent, fail or hold a reply back. The integration moves only when a test steps the
 * clock and ticks it, whereas requests really travel and are handled on the server's threads. A
 * test therefore lets the running tasks end before it compares the requests seen, or the updates
 * handed out. The lock guards what the handler shares with the test, apart from the two atomics.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <gmock/gmock.h>

#include "core/settings/GeneralSettings.h"
#include "platform/http/HttpClient.h"
#include "session/service/SessionServiceIntegration.h"
#include "session/service/SessionServiceNetworkAdapter.h"
#include "support/Await.h"
#include "support/FakeReachability.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestServer.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real client against a real server that knows the session "abc", whose product id names its timestamp.
struct SessionServiceTest : testing::Test {
    // Releases handlers that still wait in silence, before the server is destroyed; otherwise they
    // could hold up the end for 30 s.
    ~SessionServiceTest() override { Answer(true); }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Lock);
        // `/session/v1/abc/timestamp` becomes `abc/timestamp`. The raw target is used, so percent
        // escapes stay visible to the tests.
        const std::string target = request.target.substr(std::string("/session/v1/").size());
        // Recorded before any waiting, so that `Asked` also sees a request that gets no answer.
        Targets.push_back(target);
        // Waiting gives up the lock, so other requests and the test itself can go on.
        if (Silent) SilenceEnded.wait_for(lock, 30s, [this] { return !Silent; });
        if (target == "abc" && ++DocumentRequests == 1 && HoldFirstDocument) {
            DocumentAsked.wait_for(lock, 5s, [this] { return DocumentRequests > 1; });
        }
        DocumentAsked.notify_all();
        // Read after the waits, so a delayed reply carries the timestamp of the moment it is sent.
        const std::string timestamp = std::to_string(Timestamp);
        response.status = 404;
        // A timestamp of 0 stands for a session that does not exist, and everything gets a 404.
        if (Timestamp == 0) return;
        if (target == "abc/timestamp") {
            response.status = 200;
            response.body = timestamp + "\n";
        } else if (target == "abc" && request.get_header_value("ProductId") == "Kavrel AR") {
            response.status = DocumentStatus;
            response.body = R"({"ProductId": ")" + timestamp + "\"}";
        }
    }

    /// Has the server answer, or stop answering, from now on.
    void Answer(bool answer) {
        const std::scoped_lock lock(Lock);
        Silent = !answer;
        SilenceEnded.notify_all();
    }
    bool Asked() {
        const std::scoped_lock lock(Lock);
        return !Targets.empty();
    }

    /// Lets every operation end, and gives the requests that the server has seen since the last call.
    std::vector<std::string> Settle() {
        EXPECT_TRUE(test::WaitUntil([] { return RunningTaskCount() == 0; }));
        const std::scoped_lock lock(Lock);
        return std::exchange(Targets, {});
    }
    std::vector<std::string> Scan(const QString& id) {
        Integration.ConnectOrJoinSession("code:" + id);
        return Settle();
    }
    std::vector<std::string> FrameAfter(Seconds elapsed) {
        // The clock goes first, because the tick decides by it whether a poll is due.
        Time.Step(elapsed);
        Integration.Tick();
        return Settle();
    }

    std::mutex Lock;
    std::vector<std::string> Targets;
    /// When set, the first request for the document is answered once a second one has come, or after 5 s.
    bool HoldFirstDocument = false;
    int DocumentRequests = 0;
    std::condition_variable DocumentAsked;
    /// While set, no request is answered.
    bool Silent = false;
    std::condition_variable SilenceEnded;
    std::atomic_int Timestamp = 5;
    std::atomic_int DocumentStatus = 200;
    // Declared after the state that its handler uses, so that it is destroyed before that state.
    test::TestServer Server{[this](httplib::Server& server) {
        server.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    }};

    test::LogCapture Logged;
    Clock Time;
    test::FakeReachability Network;
    HttpClient Http{Time, Network};
    SessionServiceNetworkAdapter::Settings AdapterSettings{"code:", Server.Url("/session/")};
    GeneralSettings General;
    SessionServiceNetworkAdapter Adapter{AdapterSettings, General, Http};
    SessionServiceIntegration::Settings IntegrationSettings;
    SessionServiceIntegration Integration{IntegrationSettings, Adapter, Time};
    QStringList Updates;
    Connection Listener = Integration.SessionUpdated.Connect(
        [this](const session::Session& session) { Updates << session.ProductId.value(); });
};

TEST_F(SessionServiceTest, PollsAtTheIntervalAndHandsOutOnlyNewerDocuments) {
    EXPECT_THAT(FrameAfter(10s), IsEmpty());
    EXPECT_THAT(Scan("abc"), ElementsAre("abc/timestamp", "abc", "abc/timestamp"));
    // The first poll is due at once. It finds timestamp 5 unchanged and so does not ask for the
    // document.
    EXPECT_THAT(FrameAfter(0s), ElementsAre("abc/timestamp", "abc/timestamp"));
    EXPECT_THAT(Updates, ElementsAre("5"));

    Timestamp = 6;
    // Two seconds after the last poll the next one is not due yet. Polls follow in the next
    // frames, but document 6 is handed out once.
    EXPECT_THAT(FrameAfter(2s), IsEmpty());
    FrameAfter(0.01s);
    FrameAfter(3s);
    EXPECT_THAT(Updates, ElementsAre("5", "6"));

    Integration.DisconnectSession();
    EXPECT_FALSE(Integration.HasConnectedSession());
    EXPECT_THAT(FrameAfter(10s), IsEmpty());
    EXPECT_THAT(Logged.Lines(), IsEmpty());
}

TEST_F(SessionServiceTest, TheJoinAndTheFirstPollBothHandOutButPollsNeverOverlap) {
    // The poll asks for the document before the join has it, whatever the load.
    HoldFirstDocument = true;
    Integration.ConnectOrJoinSession("code:abc");
    EXPECT_TRUE(Integration.HasConnectedSession());
    Integration.Tick();
    Time.Step(5s);  // past the interval, within the time-out
    Integration.Tick();
    // The join and one poll. The second tick starts nothing although the interval is over, because
    // the first poll is still waiting.
    EXPECT_EQ(RunningTaskCount(), 2);
    Settle();
    EXPECT_THAT(Updates, ElementsAre("5", "5"));
}

TEST_F(SessionServiceTest, KeepsAskingForASessionThatIsMissingOrFailing) {
    Timestamp = 0;
    // The 404 ends the attempt after one request, but the session stays connected, so later polls
    // ask again.
    EXPECT_THAT(Scan("abc"), ElementsAre("abc/timestamp"));
    EXPECT_THAT(FrameAfter(3s), ElementsAre("abc/timestamp"));

    Timestamp = 5;
    DocumentStatus = 500;
    FrameAfter(3s);
    EXPECT_THAT(Updates, IsEmpty());
    EXPECT_TRUE(Logged.Contains("Unhandled error of a background operation"));

    // The first poll that succeeds fetches no timestamp, so the second hands the document out again.
    DocumentStatus = 200;
    // The first poll hands out 5, the second does so again, and the third finds nothing newer.
    for (int i = 0; i < 3; ++i) FrameAfter(3s);
    EXPECT_THAT(Updates, ElementsAre("5", "5"));
}

TEST_F(SessionServiceTest, APollThatIsNeverAnsweredEndsAndTheNextOneStartsOnItsSchedule) {
    Scan("abc");
    EXPECT_TRUE(Integration.IsAnswering());

    Answer(false);
    Time.Step(3s);
    Integration.Tick();
    // The request must be under way before the clock jumps, so that its time-out runs from before
    // the jump.
    ASSERT_TRUE(test::WaitUntil([this] { return Asked(); }));
    Time.Step(Seconds(General.WebRequestTimeout) + 0.1s);
    EXPECT_THAT(Settle(), ElementsAre("abc/timestamp"));
    EXPECT_FALSE(Integration.IsAnswering());
    EXPECT_TRUE(Integration.HasConnectedSession());

    Answer(true);
    Timestamp = 6;
    // A tenth of a second is enough, since the interval counts from the start of the poll that
    // timed out, not from its end.
    EXPECT_THAT(FrameAfter(0.1s), ElementsAre("abc/timestamp", "abc/timestamp", "abc"));
    EXPECT_THAT(Updates, ElementsAre("5", "6"));
    EXPECT_TRUE(Integration.IsAnswering());
}

TEST_F(SessionServiceTest, ASecondCodeLinksItsSessionToTheJoinedOne) {
    Scan("abc");
    // The session is joined already, so its own code asks for nothing.
    EXPECT_THAT(Scan("abc"), IsEmpty());
    EXPECT_THAT(Scan("other"), ElementsAre("abc/other"));
    EXPECT_THAT(FrameAfter(3s), testing::Contains("abc/timestamp"));

    // The prefix is compared with its case and without trimming, so neither this code nor the one
    // with a leading space is taken.
    EXPECT_FALSE(Integration.IsSessionQRCode("Code:abc"));
    Integration.ConnectOrJoinSession(" code:abc");
    EXPECT_TRUE(Logged.Contains("Check QR code before trying to connect!"));
}

TEST_F(SessionServiceTest, AnIdCannotSteerTheRequest) {
    // Slashes, the question mark and the hash are escaped, so the whole id remains one segment of
    // the path.
    EXPECT_THAT(Scan("../../admin?x#"), ElementsAre("..%2F..%2Fadmin%3Fx%23/timestamp"));
    // The percent sign is escaped itself, so that the server decodes this to `%2e%2e` and not to
    // two dots.
    EXPECT_THAT(Scan("%2e%2e"), ElementsAre("..%2F..%2Fadmin%3Fx%23/%252e%252e"));
    // Two dots contain nothing to escape, yet as a segment they mean the parent folder, so no
    // request is made.
    EXPECT_THAT(Scan(".."), IsEmpty());

    Integration.DisconnectSession();
    EXPECT_THAT(Scan(".."), IsEmpty());
    // The refused id was not joined either, and polling has nothing to ask for.
    EXPECT_THAT(FrameAfter(3s), IsEmpty());
}

TEST_F(SessionServiceTest, APollUnderWayOutlastsTheDisconnection) {
    Scan("abc");
    Timestamp = 6;
    Integration.Tick();
    Integration.DisconnectSession();
    Settle();
    // Listeners must expect one more document after a disconnection, if a poll had already begun.
    EXPECT_THAT(Updates, ElementsAre("5", "6"));
}

}  // namespace
}  // namespace kavrel
