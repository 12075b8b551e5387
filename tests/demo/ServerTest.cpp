/*
 * Runs the demo services on real loopback ports and checks their request log, the faults they can
 * be told to produce, and their shutdown. A fault set with Fail applies to matching paths until
 * Heal, while other paths go on answering.
 */
#include "demo/ServicesFixture.h"
#include "demo/http/HttpServer.h"

namespace kavrel::test {
namespace {

using namespace demo;
using Outcome = HttpResponse::Outcome;
using DemoServer = ServicesFixture;

const QString List = QStringLiteral("/projects/list.xml");

TEST_F(DemoServer, NamesAPortThatIsTakenAndFreesItsOwn) {
    const int port = Services->Port();
    // Starts a second set of services and ends it at once. Port 0 lets the system choose, so only
    // the staging port can clash.
    const auto start = [&] { const DemoServices second({.Port = 0, .StagingPort = port}); };
    EXPECT_THAT(start, testing::ThrowsMessage<PortTakenError>(testing::HasSubstr(std::to_string(port))));

    // A request is served first, so the port has to come free even after a connection has used it.
    Body(List);
    Services.reset();
    EXPECT_NO_THROW(start());
}

TEST_F(DemoServer, ShowsTheRequestsOfBothPortsAsTheyWereSent) {
    Body(List);
    const HttpResponse unknown =
        Get(LoopbackOrigin(Services->StagingPort()) + "/a%2Fb?id=x%26y", {.Headers = {{"ProductId", "Kavrel AR"}}});
    EXPECT_EQ(unknown.StatusCode, 404);

    EXPECT_EQ(Services->Traffic().Requests().size(), 2U);
    // The path keeps its escapes, while the query value is decoded from x%26y to x&y. Header names
    // are found in any case.
    const Request seen = Services->Traffic().Requests("/a%2Fb").at(0);
    EXPECT_EQ(seen.Port, Services->StagingPort());
    EXPECT_EQ(seen.Query["id"], "x&y");
    EXPECT_EQ(seen.Headers["productid"], "Kavrel AR");

    Services->Traffic().ClearRequests();
    EXPECT_TRUE(Services->Traffic().Requests().empty());
}

TEST_F(DemoServer, SpoilsOnlyMatchingRequestsUntilHealed) {
    const QByteArray sound = Body(List);
    // A cut-off answer still carries status 200, because the status line arrives before the break;
    // a refused one has no status at all.
    const std::vector<std::tuple<Fault, Outcome, int>> cases{
        {Fault::Refused, Outcome::ConnectionError, 0},  {Fault::CutOff, Outcome::DataProcessingError, 200},
        {Fault::NotFound, Outcome::ProtocolError, 404}, {Fault::Unavailable, Outcome::ProtocolError, 503},
        {Fault::Junk, Outcome::Success, 200},           {Fault::Empty, Outcome::Success, 200}};
    for (const auto& [fault, outcome, status] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        Services->Traffic().Fail("list.xml", fault);
        const HttpResponse response = Get(List);
        EXPECT_EQ(response.Result, outcome);
        EXPECT_EQ(response.StatusCode, status);
        // Junk and Empty succeed as transfers, so only the body gives them away.
        if (response.Succeeded()) {
            EXPECT_NE(response.Body, sound);
            EXPECT_EQ(response.Body.isEmpty(), fault == Fault::Empty);
        }
        EXPECT_EQ(JsonBody("/quentar/GetBasketObjectInfo")["ObjectAvailable"], false);
    }
    Services->Traffic().Heal();
    EXPECT_EQ(Body(List), sound);
}

TEST_F(DemoServer, HoldsAStalledRequestBackUntilHealed) {
    Services->Traffic().Fail(List, Fault::Stalled);
    Task<HttpResponse> stalled = Send(List);
    // Without this wait, an unfinished task could merely mean that the request had not arrived
    // yet.
    ASSERT_TRUE(WaitUntil([&] { return !Services->Traffic().Requests(List).empty(); }));
    Body("/quentar/GetBasketObjectInfo");
    EXPECT_FALSE(stalled.isReady());

    Services->Traffic().Heal();
    EXPECT_TRUE(Await(std::move(stalled)).Succeeded());
}

// The server has no time-outs, so it would wait for either connection for ever.
TEST_F(DemoServer, StopsWithAStalledAndAKeptAliveConnection) {
    Services->Traffic().Fail(List, Fault::Stalled);
    Task<HttpResponse> stalled = Send(List);
    ASSERT_TRUE(WaitUntil([&] { return !Services->Traffic().Requests(List).empty(); }));
    // Copied now, because Services can no longer be asked once it is reset.
    const QString address = Services->Origin() + "/quentar/GetBasketObjectInfo";
    Body(address);

    Services.reset();
    // Only the end of the wait matters here: the shutdown must release the stalled request,
    // whatever its result.
    Await(std::move(stalled));
    EXPECT_EQ(Get(address).Result, Outcome::ConnectionError);
}

}  // namespace
}  // namespace kavrel::test
