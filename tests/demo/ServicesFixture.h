/*
 * Runs the demo services inside the test process and asks them through a real HttpClient. The
 * request helpers are layers: Send completes the address, Get waits for the reply, Body expects
 * success and JsonBody parses what came. SessionAge is state shared with the services, which read
 * it through a callback, so a test moves the session's time by assigning to it.
 */
#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "demo/DemoServices.h"
#include "platform/Json.h"
#include "platform/http/HttpClient.h"
#include "support/Await.h"
#include "support/FakeReachability.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel::test {

/// The demo services on free ports, and the app's own HTTP client to ask them.
class ServicesFixture : public testing::Test {
protected:
    static constexpr ImageEncryption::Key TextureKey{3, 0, 7, 1, 9, 4, 2, 8, 5, 6};

    // Services is filled in the body, when the paths and the age that the options refer to already
    // exist.
    ServicesFixture() {
        Services.emplace(demo::DemoServices::Options{.Port = 0,
                                                     .StagingPort = 0,
                                                     .DataFolder = Paths.PersistentData,
                                                     .TextureKey = TextureKey,
                                                     .SessionAge = [this] { return SessionAge.load(); }});
    }

    /// `target` is a path on the server, or a whole address.
    Task<HttpResponse> Send(const QString& target, HttpRequest request = {}) {
        request.Url = target.startsWith('/') ? Services->Origin() + target : target;
        return Client.Send(std::move(request));
    }

    HttpResponse Get(const QString& target, HttpRequest request = {}) {
        return Await(Send(target, std::move(request)));
    }

    /// The body of a request that has to succeed.
    QByteArray Body(const QString& target, HttpRequest request = {}) {
        const HttpResponse response = Get(target, std::move(request));
        // An EXPECT lets the test go on with the body of a failed reply, so JsonBody may then
        // throw as well.
        EXPECT_TRUE(response.Succeeded()) << target.toStdString() << ": " << response.StatusCode;
        return response.Body;
    }

    Json JsonBody(const QString& target, HttpRequest request = {}) {
        return Json::parse(Body(target, std::move(request)).toStdString());
    }

    TempPaths Paths;
    // Stands above Services and so outlives them: their callback captures this fixture and reads
    // the age.
    std::atomic<std::chrono::milliseconds> SessionAge{};
    std::optional<demo::DemoServices> Services;
    Clock Time;
    FakeReachability Network;
    // Has to stay below Time and Network, since members are built in the order of their
    // declaration.
    HttpClient Client{Time, Network};
};

}  // namespace kavrel::test
