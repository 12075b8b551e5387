#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/Errors.h"
#include "platform/http/HttpClient.h"
#include "support/Await.h"
#include "support/FakeReachability.h"
#include "support/TestServer.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using enum HttpResponse::Outcome;
using httplib::Request;
using httplib::Response;

/// Bytes that hardly shrink, packed as one gzip member.
std::string GzipOfNoise() {
    std::string noise(200'000, '\0');
    std::uint32_t state = 1;
    for (char& byte : noise) byte = static_cast<char>((state = state * 1'664'525 + 1'013'904'223) >> 24);
    z_stream stream{};
    constexpr int GzipWindowBits = 31;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, noise.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(noise.data());
    stream.avail_in = static_cast<uInt>(noise.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

struct HttpClientTest : testing::Test {
    ~HttpClientTest() override { TestEnded = true; }

    void AddRoutes(httplib::Server& server) {
        server.Get("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Authorization") + "|" + request.get_header_value("ProductId");
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/status/(\\d+)",
                   [](const Request& request, Response& response) { response.status = std::stoi(request.matches[1]); });
        server.Get("/large", [](const Request&, Response& response) { response.body.assign(1'000'000, 'x'); });
        server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100'000, "text/plain", [](size_t, size_t size, httplib::DataSink& sink) {
                sink.write(std::string(size / 2, 'x').data(), size / 2);
                return false;
            });
        });
        server.Get("/cut-gzip", [](const Request&, Response& response) {
            static const std::string packed = GzipOfNoise();
            response.set_header("Content-Encoding", "gzip");
            response.set_content_provider(packed.size(), "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(packed.data(), packed.size() / 2);
                                              return false;
                                          });
        });
        server.Get("/gzip", [](const Request&, Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(GzipOfNoise(), "application/octet-stream");
        });
        server.Get("/garbled", [](const Request&, Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content("this is no gzip stream", "application/octet-stream");
        });
        server.Get("/stall", [this](const Request&, Response&) {
            Stalled = true;
            while (!TestEnded) std::this_thread::sleep_for(1ms);
        });
        server.Post("/upload", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("room");
            response.body = file.filename + "|" + file.content_type + "|" + file.content;
        });
    }

    HttpResponse Get(const QString& url) { return test::Await(Client.Send({.Url = url})); }

    std::atomic_bool Stalled = false;
    std::atomic_bool TestEnded = false;
    test::TestServer Server{[this](auto& server) { AddRoutes(server); }};
    Clock Time;
    test::FakeReachability Network;
    HttpClient Client{Time, Network};
};

TEST_F(HttpClientTest, DownloadsWithProgressAndUploadsAForm) {
    std::vector<float> progress;
    const auto large =
        test::Await(Client.Send({.Url = Server.Url("/large"), .OnProgress = [&](float p) { progress.push_back(p); }}));
    EXPECT_TRUE(large.Succeeded());
    EXPECT_EQ(large.Body.size(), 1'000'000);
    ASSERT_THAT(progress, testing::Contains(1));
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    const QByteArray data("a\0\r\n\xFF", 5);
    const auto upload =
        test::Await(Client.Send({.Url = Server.Url("/upload"), .Form = {{"room", "r.dat", "x/y", data}}}));
    EXPECT_EQ(upload.Body, "r.dat|x/y|" + data);
}

TEST_F(HttpClientTest, TellsTheKindsOfFailureApart) {
    const struct {
        QString Url;
        HttpResponse::Outcome Result;
        int Status;
    } cases[] = {
        {Server.Url("/status/404"), ProtocolError, 404},
        {Server.Url("/status/401"), ProtocolError, 401},
        {Server.Url("/status/503"), ProtocolError, 503},
        {Server.Url("/cut"), DataProcessingError, 200},
        {Server.Url("/cut-gzip"), DataProcessingError, 200},
        {Server.Url("/garbled"), DataProcessingError, 200},
        {Server.Url("/loop"), ConnectionError, 0},
        {Server.Url("/go?to=file:///etc/passwd"), ConnectionError, 0},
        {"http://127.0.0.1:1/", ConnectionError, 0},
        {"file:///etc/passwd", ConnectionError, 0},
        {"qrc:/assets/settings.json", ConnectionError, 0},
        {"", ConnectionError, 0},
    };
    for (const auto& [url, result, status] : cases) {
        SCOPED_TRACE(url.toStdString());
        const HttpResponse response = Get(url);
        EXPECT_EQ(response.Result, result);
        EXPECT_EQ(response.StatusCode, status);
        EXPECT_EQ(response.Url, url);
        EXPECT_FALSE(response.ErrorText.isEmpty());
    }

    Network.Reachable = false;
    EXPECT_EQ(Get(Server.Url("/echo")).Result, ConnectionError);
}

TEST_F(HttpClientTest, HalfABodyIsNoSuccessWheneverTheConnectionCloses) {
    for (int attempt = 0; attempt < 1000; ++attempt) ASSERT_FALSE(Get(Server.Url("/cut")).Succeeded());
    for (int attempt = 0; attempt < 100; ++attempt) ASSERT_FALSE(Get(Server.Url("/cut-gzip")).Succeeded());
    const HttpResponse whole = Get(Server.Url("/gzip"));
    EXPECT_TRUE(whole.Succeeded()) << whole.ErrorText.toStdString();
    EXPECT_EQ(whole.Body.size(), 200'000) << "unpacked";
}

TEST_F(HttpClientTest, ARedirectCarriesCredentialsOnlyWithinTheOrigin) {
    const test::TestServer other([this](auto& server) { AddRoutes(server); });
    const auto headersAt = [&](const QString& target) {
        return test::Await(Client.Send({.Url = Server.Url("/go?to=" + target),
                                        .Headers = {{"authorization", "secret"}, {"ProductId", "app"}}}))
            .Body.toStdString();
    };
    EXPECT_EQ(headersAt("/echo"), "secret|app");
    EXPECT_EQ(headersAt(other.Url("/echo")), "|app");
}

TEST_F(HttpClientTest, TimesOutOnTheClockAndStopsWhatNeverWould) {
    auto limited = Client.Send({.Url = Server.Url("/stall"), .Timeout = 10s});
    auto unlimited = Client.Send({.Url = Server.Url("/stall")});
    ASSERT_TRUE(test::WaitUntil([&] { return Stalled.load(); }));

    Time.Step(9.9s);
    EXPECT_FALSE(limited.isReady());
    Time.Step(0.2s);
    EXPECT_EQ(test::Await(std::move(limited)).Result, ConnectionError);

    Time.Step(1h);
    EXPECT_FALSE(unlimited.isReady());
    Client.Stop();
    EXPECT_THROW(test::Await(std::move(unlimited)), OperationCancelled);
    EXPECT_THROW(Get(Server.Url("/echo")), OperationCancelled);
}

TEST_F(HttpClientTest, TheTimeOutOfAFinishedRequestDoesNothing) {
    EXPECT_TRUE(test::Await(Client.Send({.Url = Server.Url("/echo"), .Timeout = 1s})).Succeeded());
    auto next = Client.Send({.Url = Server.Url("/echo")});
    Time.Step(2s);
    EXPECT_TRUE(test::Await(std::move(next)).Succeeded());
}

}  // namespace
}  // namespace kavrel
