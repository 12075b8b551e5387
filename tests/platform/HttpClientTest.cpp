/*
 * Runs HttpClient against real local servers: an HTTP server with one route for each behaviour,
 * and raw servers that write replies byte by byte where a proper server would not. Time-outs run
 * on a Clock that the tests step by hand, while the sockets work in real time, so a test first
 * waits until a request has arrived and then moves the clock. Server threads and the test share a
 * few atomics; TestEnded releases the handlers that would otherwise hold a request for good.
 */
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
#include "support/RawServer.h"
#include "support/TestServer.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using enum HttpResponse::Outcome;
using httplib::Request;
using httplib::Response;

// In zlib's terms a window of 15 bits plus 16, which asks for a gzip header and trailer.
constexpr int GzipWindowBits = 31;

/// Bytes that hardly shrink.
std::string Noise() {
    // The seed is fixed, so each call gives the same bytes, and a test can compare a download with
    // a fresh copy.
    std::string noise(200'000, '\0');
    std::uint32_t state = 1;
    // Takes the top byte of a 32-bit state that wraps on overflow. The first state is 1'664'525 +
    // 1'013'904'223 = 1'015'568'748, whose top byte is 60.
    for (char& byte : noise) byte = static_cast<char>((state = state * 1'664'525 + 1'013'904'223) >> 24);
    return noise;
}

/// `bytes` packed as gzip, as zlib or bare, by the window bits.
std::string Packed(const std::string& bytes, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so the single deflate call with
    // Z_FINISH has room for the whole stream. The string is cut to the real size afterwards.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Something like a scene of tens of megabytes: numbers that count up.
const std::string& LargeScene() {
    // Built once and kept, since the server's handler and the test both need the same 40 million
    // bytes.
    static const std::string scene = [] {
        std::string bytes(40'000'000, '\0');
        // Writes 32-bit numbers with the lowest byte first, four bytes each. Bytes 1024 to 1027
        // hold the number 256, so byte 1025 is 256 >> 8 = 1 and the other three are 0.
        for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>((at / 4) >> (8 * (at % 4)));
        return bytes;
    }();
    return scene;
}

/// Sends gzip of zeros without end, until the client hangs up or the test ends.
bool SendABomb(httplib::DataSink& sink, const std::atomic_bool& testEnded) {
    std::string zeros(1 << 20, '\0');
    std::string packed(64 * 1024, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    bool open = true;
    while (open && !testEnded) {
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(zeros.size());
        // One round of input can fill the output buffer more than once, so deflate is called until
        // it has taken all of it.
        while (open && stream.avail_in > 0) {
            stream.next_out = reinterpret_cast<Bytef*>(packed.data());
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, Z_NO_FLUSH);
            const std::size_t made = packed.size() - stream.avail_out;
            // deflate may take input and give nothing yet. Nothing is written then, because an
            // empty chunk marks the end of a chunked body.
            if (made > 0) open = sink.write(packed.data(), made);
        }
    }
    deflateEnd(&stream);
    return false;
}

struct HttpClientTest : testing::Test {
    // Runs before the members are destroyed, so handlers that loop until TestEnded can return
    // before Server goes.
    ~HttpClientTest() override { TestEnded = true; }

    void AddRoutes(httplib::Server& server) {
        // A header that did not arrive leaves its side empty: "|app" means there was no
        // Authorization.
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
        // Announces 100'000 bytes, sends half of what the provider is asked for, and breaks off by
        // returning false.
        server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100'000, "text/plain", [](size_t, size_t size, httplib::DataSink& sink) {
                sink.write(std::string(size / 2, 'x').data(), size / 2);
                return false;
            });
        });
        // Without a length, and whole as far as HTTP goes: only the stream itself tells that it ends early.
        server.Get("/cut-gzip", [](const Request&, Response& response) {
            // Static because the content provider runs after this handler has returned, when a
            // local string would be gone.
            static const std::string packed = Packed(Noise(), GzipWindowBits);
            response.set_header("Content-Encoding", "gzip");
            response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                sink.write(packed.data(), packed.size() / 2);
                sink.done();
                return true;
            });
        });
        // "as" is what the header claims and "bits" is how the body is really packed, so the two
        // can be made to differ. Zero bits sends the bytes as they are.
        server.Get("/packed", [](const Request& request, Response& response) {
            const std::string& bytes = request.has_param("scene") ? LargeScene() : Noise();
            const int windowBits = std::stoi(request.get_param_value("bits"));
            response.set_header("Content-Encoding", request.get_param_value("as"));
            response.set_content(windowBits == 0 ? bytes : Packed(bytes, windowBits), "application/octet-stream");
        });
        server.Get("/announced", [this](const Request&, Response& response) {
            // Announces 1 TiB and sends none of it, so only the announced length can give the
            // client a reason to refuse.
            response.set_content_provider(std::size_t{1} << 40, "application/octet-stream",
                                          [this](size_t, size_t, httplib::DataSink&) {
                                              while (!TestEnded) std::this_thread::sleep_for(1ms);
                                              return false;
                                          });
        });
        server.Get("/streamed", [](const Request&, Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string block(1 << 20, 'x');
                // Up to 64 MiB in chunks with no length given, so the client finds the size only
                // by counting. The loop ends early once a write fails because the client has hung
                // up.
                for (int count = 0; count < 64 && sink.write(block.data(), block.size()); ++count) {
                }
                sink.done();
                return true;
            });
        });
        server.Get("/bomb", [this](const Request&, Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                return SendABomb(sink, TestEnded);
            });
        });
        server.Get("/garbled", [](const Request&, Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content("this is no gzip stream", "application/octet-stream");
        });
        server.Get("/stall", [this](const Request&, Response&) {
            // Tells the test that a request has arrived, so that it does not step the clock too
            // soon.
            Stalled = true;
            while (!TestEnded) std::this_thread::sleep_for(1ms);
        });
        server.Get("/slow", [this](const Request&, Response& response) {
            const int now = ++UnderWay;
            // Raises the maximum without a lock. If another thread changes it first, the failed
            // exchange loads the new value into most: with now at 3 and a 4 just stored, the loop
            // ends and the 4 stays.
            for (int most = MostUnderWay; now > most && !MostUnderWay.compare_exchange_weak(most, now);) {
            }
            // Long enough for requests sent together to overlap, which is what the count has to
            // see.
            std::this_thread::sleep_for(50ms);
            // Counted down before the reply goes out, so a request the client sends on receiving
            // it is not counted beside this one.
            --UnderWay;
            response.set_content("slow", "text/plain");
        });
        server.Post("/upload", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("room");
            response.body = file.filename + "|" + file.content_type + "|" + file.content;
        });
    }

    HttpResponse Get(const QString& url) { return test::Await(Client.Send({.Url = url})); }

    // These come before Server so that they outlive it, as its handlers use them. Client comes
    // last because it is built from Time and Network.
    std::atomic_bool Stalled = false;
    std::atomic_bool TestEnded = false;
    std::atomic_int UnderWay = 0;
    std::atomic_int MostUnderWay = 0;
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
    // Exactly 1 has to be reported, not just a value near it, and the values must not fall on the
    // way there.
    ASSERT_THAT(progress, testing::Contains(1));
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    // The length is given because the data holds a zero byte, where a plain C string would end.
    // The line break and the 0xFF check that the form carries bytes unchanged.
    const QByteArray data("a\0\r\n\xFF", 5);
    const auto upload =
        test::Await(Client.Send({.Url = Server.Url("/upload"), .Form = {{"room", "r.dat", "x/y", data}}}));
    EXPECT_EQ(upload.Body, "r.dat|x/y|" + data);
}

TEST_F(HttpClientTest, TellsTheKindsOfFailureApart) {
    // A body that fails keeps the 200 that came ahead of it. A ConnectionError has status 0, even
    // for /loop, where the server did answer with redirects.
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
        // The address that was asked for, not the target of a redirect.
        EXPECT_EQ(response.Url, url);
        EXPECT_FALSE(response.ErrorText.isEmpty());
    }

    // The server still answers; the reachability report alone has to make the request fail.
    Network.Reachable = false;
    EXPECT_EQ(Get(Server.Url("/echo")).Result, ConnectionError);
}

TEST_F(HttpClientTest, HalfABodyIsNoSuccessWheneverTheConnectionCloses) {
    // Whether the close is seen together with the last bytes or after them is a matter of timing,
    // so many attempts are made to meet both.
    for (int attempt = 0; attempt < 1000; ++attempt) ASSERT_FALSE(Get(Server.Url("/cut")).Succeeded());
    for (int attempt = 0; attempt < 100; ++attempt) ASSERT_FALSE(Get(Server.Url("/cut-gzip")).Succeeded());
}

TEST_F(HttpClientTest, UnpacksGzipAndDeflateWithOrWithoutItsHeader) {
    const QByteArray noise = QByteArray::fromStdString(Noise());
    // "deflate" is used in practice both for a zlib stream (15) and for a bare one (-15), so the
    // client has to accept either under the same name.
    for (const char* packing : {"as=gzip&bits=31", "as=deflate&bits=15", "as=deflate&bits=-15", "as=identity&bits=0"}) {
        const HttpResponse response = Get(Server.Url("/packed?") + packing);
        EXPECT_TRUE(response.Succeeded()) << packing << ": " << response.ErrorText.toStdString();
        // Compared inside EXPECT_TRUE so that a failure does not print 200'000 bytes.
        EXPECT_TRUE(response.Body == noise) << packing;
    }
    // The body is valid gzip, but the header names an encoding the client does not unpack. The
    // error has to quote that name.
    const HttpResponse unknown = Get(Server.Url("/packed?as=br&bits=31"));
    EXPECT_EQ(unknown.Result, DataProcessingError);
    EXPECT_THAT(unknown.ErrorText.toStdString(), testing::HasSubstr("\"br\""));
}

TEST_F(HttpClientTest, ASceneOfTensOfMegabytesLoadsPackedOrNot) {
    for (const char* packing : {"as=gzip&bits=31", "as=identity&bits=0"}) {
        // The 40'000'000 bytes are about 38 MiB, well past the 16 MiB allowed for a small reply,
        // so the request has to say that it loads a scene.
        const HttpResponse scene =
            test::Await(Client.Send({.Url = Server.Url("/packed?scene&") + packing, .Kind = ReplyKind::Scene}));
        ASSERT_TRUE(scene.Succeeded()) << packing << ": " << scene.ErrorText.toStdString();
        EXPECT_TRUE(scene.Body == QByteArray::fromStdString(LargeScene())) << packing;
    }
}

TEST_F(HttpClientTest, RefusesABodyPastItsMostAsSoonAsThatIsKnown) {
    // A small reply's most is well under what each of these would bring.
    for (const char* path : {"/announced", "/streamed", "/bomb"}) {
        // Each path reveals its size differently: by the announced length, by the bytes counted so
        // far, and by the bytes after unpacking. Zeros shrink about a thousandfold, so counting
        // the packed bytes of /bomb would let gigabytes through.
        SCOPED_TRACE(path);
        const HttpResponse response = Get(Server.Url(path));
        EXPECT_EQ(response.Result, DataProcessingError);
        EXPECT_EQ(response.StatusCode, 200);
        EXPECT_THAT(response.ErrorText.toStdString(), testing::HasSubstr("most of 16.0 MiB for a small reply"));
        // What had arrived before the refusal is dropped, not handed over as a partial body.
        EXPECT_TRUE(response.Body.isEmpty());
        EXPECT_TRUE(Get(Server.Url("/echo")).Succeeded()) << "the next request";
    }
}

TEST_F(HttpClientTest, ARedirectCarriesCredentialsOnlyWithinTheOrigin) {
    // A second server with the same routes is another origin. Its /echo shows which headers came
    // along with the redirect.
    const test::TestServer other([this](auto& server) { AddRoutes(server); });
    const auto headersAt = [&](const QString& target) {
        // The name is in lower case here and in mixed case in the route: header names match in any
        // case, so this spelling must also be held back from the other origin.
        return test::Await(Client.Send({.Url = Server.Url("/go?to=" + target),
                                        .Headers = {{"authorization", "secret"}, {"ProductId", "app"}}}))
            .Body.toStdString();
    };
    EXPECT_EQ(headersAt("/echo"), "secret|app");
    EXPECT_EQ(headersAt(other.Url("/echo")), "|app");
}

TEST_F(HttpClientTest, TimesOutOnTheClockEvenWhereNoTimeOutIsNamedAndStopsWhatIsLeft) {
    // Three requests to a route that does not answer: one with 10 s, one with the default and one
    // with 2 h. Each must end at its own time, whatever happens to the others.
    auto limited = Client.Send({.Url = Server.Url("/stall"), .Timeout = 10s});
    auto unnamed = Client.Send({.Url = Server.Url("/stall")});
    auto longer = Client.Send({.Url = Server.Url("/stall"), .Timeout = 2h});
    ASSERT_TRUE(test::WaitUntil([&] { return Stalled.load(); }));

    Time.Step(9.9s);
    EXPECT_FALSE(limited.isReady());
    // Brings the clock to 10.1 s, just past the first limit; at 9.9 s the request was still
    // waiting.
    Time.Step(0.2s);
    EXPECT_EQ(test::Await(std::move(limited)).Result, ConnectionError);

    // With the 10.1 s already gone, this makes the default time-out plus 0.1 s.
    Time.Step(DefaultRequestTimeout - 10s);
    EXPECT_EQ(test::Await(std::move(unnamed)).Result, ConnectionError);
    // The total is now the default plus 1 h and 0.1 s, which has to stay under the 2 h of the last
    // request.
    Time.Step(1h);
    EXPECT_FALSE(longer.isReady());
    // A stopped client ends what is under way with an exception, not with a failed HttpResponse,
    // and treats later requests the same way.
    Client.Stop();
    EXPECT_THROW(test::Await(std::move(longer)), OperationCancelled);
    EXPECT_THROW(Get(Server.Url("/echo")), OperationCancelled);
}

// As Qt's own client held them: a grid of previews opens no more connections at once than a browser would.
TEST_F(HttpClientTest, NoMoreThanSixRequestsToOneHostAreUnderWayAtOnce) {
    std::vector<QCoro::Task<HttpResponse>> replies;
    // All 15 are sent before the first is awaited, so they compete for connections.
    for (int i = 0; i < 15; ++i) replies.push_back(Client.Send({.Url = Server.Url("/slow")}));
    for (auto& reply : replies) EXPECT_TRUE(test::Await(std::move(reply)).Succeeded());
    // Equality, not an upper bound: a client that sent the requests one after another would fail
    // too.
    EXPECT_EQ(MostUnderWay.load(), HttpClient::MostConnectionsPerHost);
}

TEST_F(HttpClientTest, TheTimeOutOfAFinishedRequestDoesNothing) {
    EXPECT_TRUE(test::Await(Client.Send({.Url = Server.Url("/echo"), .Timeout = 1s})).Succeeded());
    auto next = Client.Send({.Url = Server.Url("/echo")});
    // Passes the first request's 1 s while the second is under way. A time-out left over from the
    // first could otherwise end the wrong request.
    Time.Step(2s);
    EXPECT_TRUE(test::Await(std::move(next)).Succeeded());
}

TEST_F(HttpClientTest, ReadsEachWayOfEndingABody) {
    // In order: bytes past the stated length, which are ignored; chunks with an extension; a chunk
    // size in hexadecimal (A is 10) followed by a trailer; an interim 100 reply and bare line
    // feeds, with a body that ends at the close; and a status that has no body.
    const struct {
        std::string Reply;
        QByteArray Body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcdEXTRA", "abcd"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=1\r\nabcd\r\n2\r\nef\r\n0\r\n\r\n", "abcdef"},
        {"HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\nX-Sum: 1\r\n\r\n", "0123456789"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\nX-Bare: line feeds\n\nuntil it closes", "until it closes"},
        {"HTTP/1.1 204 No Content\r\n\r\n", ""},
    };
    const test::RawServer server([&](const test::RawServer::Connection& connection) {
        // The request starts with "GET /", so the digit that names the case is at index 5. This
        // holds for up to ten cases.
        const std::size_t which = connection.Request[5] - '0';
        connection.Send(cases[which].Reply);
    });
    for (std::size_t which = 0; which < std::size(cases); ++which) {
        SCOPED_TRACE(cases[which].Reply);
        const HttpResponse response = Get(server.Url("/" + QString::number(which)));
        EXPECT_TRUE(response.Succeeded()) << response.ErrorText.toStdString();
        EXPECT_EQ(response.Body, cases[which].Body);
    }
}

/// Replies whose header section never ends, as a hostile server sends them, or ends only byte by byte.
void AnswerWithoutEnd(const test::RawServer::Connection& connection) {
    const std::string& request = connection.Request;
    // The space after the path makes the whole path match, not just its beginning.
    const auto asked = [&](const char* path) { return request.starts_with(std::string("GET ") + path + " "); };
    if (asked("/long-line")) return test::Endlessly(connection, "HTTP/1.1 200 OK\r\nX-Big: ", "aaaaaaaa");
    if (asked("/many-lines")) return test::Endlessly(connection, "HTTP/1.1 200 OK\r\n", "X-Many: a\r\n");
    if (asked("/continue")) return test::Endlessly(connection, "", "HTTP/1.1 100 Continue\r\n\r\n");
    if (asked("/trickle")) {
        // 1025 bytes at 10 ms each take over 10 s of real time, longer than the 5 s the test
        // waits, so the header cannot run out before the client gives up.
        for (const char byte : std::string("HTTP/1.1 200 OK\r\nX-Slow: ") + std::string(1000, 'a')) {
            if (!connection.Send(std::string(1, byte))) return;
            std::this_thread::sleep_for(10ms);
        }
    }
}

TEST_F(HttpClientTest, AHeaderThatNeverEndsIsRefusedAndTheNextRequestGoesOut) {
    const test::RawServer hostile(AnswerWithoutEnd);
    for (const char* path : {"/long-line", "/many-lines", "/continue", "/trickle"}) {
        SCOPED_TRACE(path);
        auto reply = Client.Send({.Url = hostile.Url(path), .Timeout = 20s});
        // The size is refused as it arrives; a header that comes too slowly, once its time is up.
        if (std::string(path) == "/trickle") {
            // Each path so far has opened one connection, so the fourth is this one. The clock
            // must not move before it is there.
            ASSERT_TRUE(test::WaitUntil([&] { return hostile.Connections() == 4; }));
            (void)test::WaitUntil([] { return false; }, 200ms);  // its first bytes come in
            // Past the time allowed for a header but short of the request's own 20 s.
            Time.Step(10.1s);
        }
        EXPECT_TRUE(test::WaitUntil([&] { return reply.isReady(); }, 5s));
        Time.Step(20s);  // else its time-out ends it
        const HttpResponse response = test::Await(std::move(reply));
        // This tells the cause: had the request's time-out ended it, the result would be
        // ConnectionError.
        EXPECT_EQ(response.Result, DataProcessingError);
        EXPECT_THAT(response.ErrorText.toStdString(), testing::HasSubstr("header"));

        auto next = Client.Send({.Url = Server.Url("/echo"), .Timeout = 10s});
        EXPECT_TRUE(test::WaitUntil([&] { return next.isReady(); }, 5s)) << "the next request";
        // If the request hangs, its 10 s run out here and it fails, so the await below does not
        // block.
        Time.Step(10.1s);
        EXPECT_TRUE(test::Await(std::move(next)).Succeeded()) << "the next request";
    }
}

}  // namespace
}  // namespace kavrel
