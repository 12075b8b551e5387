/*
 * Two scripts drive the real app's measuring mode. The first looks only at the texts printed for a
 * room that is still empty. The second puts a local HTTP server in the platform's place, keeps the
 * file that the app uploads, unpacks it with OpenEnvelope and compares walls, door and window with
 * a room of 4 by 3 metres. InRoom and SizeOf turn the strings of the JSON into vectors for that
 * comparison.
 */
#include <mutex>

#include <QtEndian>

#define ZLIB_CONST
#include <gmock/gmock.h>
#include <zlib.h>

#include "support/Matchers.h"
#include "support/TestServer.h"
#include "tours/Tour.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float Tolerance = 5;

/// As a stranger to the app would read it. Throws when it is not a length followed by a gzip of that much Base64.
Json OpenEnvelope(const std::string& envelope) {
    // The first four bytes give the length of the Base64 in little-endian order. The buffer gets
    // exactly that size, so a wrong length shows up as unfilled or missing room. The envelope must
    // hold at least four bytes, which the caller asserts first.
    QByteArray base64(qFromLittleEndian<qint32>(envelope.data()), '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(envelope.data()) + 4;
    stream.avail_in = static_cast<uInt>(envelope.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(base64.data());
    stream.avail_out = static_cast<uInt>(base64.size());
    // MAX_WBITS is 15, and adding 16 makes zlib expect a gzip header instead of its own.
    inflateInit2(&stream, MAX_WBITS + 16);
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // The sum is zero only if all the input was used and the output was filled to its last byte.
    if (result != Z_STREAM_END || stream.avail_in + stream.avail_out != 0) throw std::runtime_error("Bad envelope.");
    return Json::parse(QByteArray::fromBase64(base64).toStdString());
}

/// In the room's millimetres. The session began where the phone starts.
Vec2 InRoom(const Json& planPoint) {
    // The app writes a point as "x;y". With the offset, "-2000;-600" becomes the corner (0, 0),
    // and "2000;350" becomes (4000, 950).
    const QStringList parts = planPoint.get<QString>().split(';');
    return Vec2(parts.value(0).toFloat(), parts.value(1).toFloat()) + Vec2(2000, 600);
}

/// Width, height and mounting height.
Vec3 SizeOf(const Json& opening) {
    const auto length = [&](const char* name) { return opening.at(name).get<QString>().toFloat(); };
    return {length("width"), length("height"), length("mountingHeight")};
}

using MeasureTour = Tour;

TEST_F(MeasureTour, NothingIsOfferedForARoomBeforeItHasACorner) {
    StartFromEmptyCaches();
    const TourResult tour = Play("measure-open", {"--no-demo"});
    ASSERT_TRUE(tour.Clean());
    ASSERT_EQ(tour.Output.size(), 12U);
    for (std::size_t print = 0; print < 10; ++print) EXPECT_THAT(tour.Texts(print), IsEmpty()) << "print " << print;
    EXPECT_THAT(tour.Texts(10), ElementsAre("Undo"));
    EXPECT_THAT(tour.Texts(11), IsEmpty());
}

TEST_F(MeasureTour, TheUploadHoldsTheRoomWithItsDoorAndWindow) {
    // The server answers on a thread of its own, so the handler and the checks below both take
    // this lock before they touch the upload.
    std::mutex mutex;
    httplib::MultipartFormData upload;
    const TestServer platform([&](httplib::Server& server) {
        server.Post("/mobile/SetAarMeasureJson", [&](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            upload = request.get_file_value("measurementData");
            response.set_content(R"({"pin": "482913"})", "application/json");
        });
    });
    // The app reads its settings from data/ in the test's folder, so the server's address has to
    // be written before Play.
    Write("data/cfg/settings.json", R"({"FormatVersion": 1, "Categories": [{
        "Type": "com.kavrel.merovan.Settings.GeneralSettings",
        "Settings": [{"Name": "OnlinePlatformUrl", "Value": ")" +
                                        platform.Url("/").toUtf8() + R"("}]}]})");

    const TourResult tour = Play("measure-room", {"--no-demo"});
    ASSERT_TRUE(tour.Clean());
    EXPECT_THAT(tour.Texts(0), ElementsAre("Aim at a corner of the floor and tap the screen."));
    // Joining the two prints checks their order, but not which of the two held which text.
    EXPECT_THAT(tour.Texts(1) + tour.Texts(2), ElementsAre("300 cm", "90°"));
    EXPECT_THAT(tour.Texts(3), ElementsAre("Tap each corner, and end at the first one."));
    EXPECT_THAT(tour.Texts(4), testing::IsEmpty());
    EXPECT_THAT(tour.Texts(5), ElementsAre("Aim at the window's lower edge and tap."));
    EXPECT_THAT(tour.Texts(6), ElementsAre("482913"));

    const std::scoped_lock lock(mutex);
    EXPECT_EQ(upload.filename, "measurementData.dat");
    EXPECT_EQ(upload.content_type, "application/octet-stream");
    ASSERT_GT(upload.content.size(), 4U);
    const Json room = OpenEnvelope(upload.content);

    // The first corner is repeated at the end so that corners[i + 1] also serves the closing wall:
    // for i = 3 it runs from (0, 3000) to (0, 0).
    const std::vector<Vec2> corners{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}};
    ASSERT_EQ(room.at("walls").size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_THAT(InRoom(room["walls"][i].at("from")), Near(corners[i], Tolerance));
        EXPECT_THAT(InRoom(room["walls"][i].at("to")), Near(corners[i + 1], Tolerance));
    }
    ASSERT_EQ(room.at("apertures").size(), 2U);
    const Json& door = room["apertures"][0];
    EXPECT_EQ(door.at("type"), 0);
    EXPECT_THAT(InRoom(door.at("position")), Near(Vec2(4000, 950), Tolerance));
    EXPECT_THAT(SizeOf(door), Near(Vec3(900, 2000, 0), Tolerance));
    const Json& window = room["apertures"][1];
    EXPECT_EQ(window.at("type"), 1);
    EXPECT_THAT(InRoom(window.at("position")), Near(Vec2(1300, 3000), Tolerance));
    EXPECT_THAT(SizeOf(window), Near(Vec3(1000, 1100, 1000), Tolerance));
}

}  // namespace
}  // namespace kavrel::test
