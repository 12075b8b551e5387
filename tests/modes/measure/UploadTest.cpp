/*
 * Checks what is sent when a room is shared and how a failed sending is reported. The serializer
 * turns metres into millimetre texts that must not depend on the locale, and the provider turns
 * HTTP failures into a NetworkException. Most cases use a fake client, while the timeout case runs
 * the real one against a local server and a clock that is stepped by hand.
 */
#include <QLocale>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include "Rooms.h"
#include "core/net/NetworkException.h"
#include "modes/measure/upload/ARMeasurePinCodeProvider.h"
#include "modes/measure/upload/ARMeasureRoomSerializer.h"
#include "platform/http/HttpClient.h"
#include "support/Await.h"
#include "support/FakeHttpClient.h"
#include "support/FakeReachability.h"
#include "support/Matchers.h"
#include "support/RawServer.h"

namespace kavrel::ARMeasure {
namespace {

TEST(RoomSerializer, WritesTheSameDocumentInAnyLocale) {
    // The default locale belongs to the whole process, so it is put back however the test ends.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    // German writes a decimal comma, which would show up in the numbers below.
    QLocale::setDefault(QLocale::German);
    ARRoom room = RoomOf({{1.2F, -0.35F}, {12.345678F, 0.0005F}});
    room.Apertures.push_back(std::make_shared<MeasuredAperture>(MeasuredAperture::ApertureType::Window, room.Walls[0],
                                                                MeasurementPoint{{2, 9, 3}}, 0.8F, 1.25F, -0.125F));

    // Numbers keep seven significant digits, so 12.345678 m becomes 12345.68. A position drops its
    // height: (2, 9, 3) is written as 2000;3000.
    EXPECT_EQ(ARMeasureRoomSerializer::SerializeToString(room), R"({
  "formatId": "2958f6b6-d611-433d-811d-828325c74b21",
  "walls": [
    {
      "from": "1200;-350",
      "to": "12345.68;0.5"
    }
  ],
  "apertures": [
    {
      "position": "2000;3000",
      "height": "1250",
      "width": "800",
      "mountingHeight": "-125",
      "type": 1
    }
  ]
})");
    // An opening without a position cannot be written and makes the serializer throw.
    room.Apertures[0]->Position.reset();
    EXPECT_THROW(ARMeasureRoomSerializer::Serialize(room), InvalidOperationError);
}

TEST(RoomSerializer, UsesAnExponentOnlyForTheHugeAndTheTiny) {
    // 9999 m still fits in seven digits as 9999000, while 10000 m reaches ten million and gets an
    // exponent.
    EXPECT_EQ(ARMeasureRoomSerializer::ToString({9999, 10000}), "9999000;1E+07");
    EXPECT_EQ(ARMeasureRoomSerializer::ToString({2.5e-7F, -2.5e-8F}), "0.00025;-2.5E-05");
    // Negative zero must lose its sign.
    EXPECT_EQ(ARMeasureRoomSerializer::ToString({-0.0F, 0}), "0;0");
}

TEST(PinCodeProvider, TellsARefusalFromALostConnection) {
    using Reason = NetworkException::FailureReason;
    const GeneralSettings settings{.OnlinePlatformUrl = "http://platform/"};
    test::FakeHttpClient http;
    // A status of 0 means that no HTTP answer came, unlike the 404 of a server that refused.
    for (const auto& [status, reason] : {std::pair(404, Reason::ServerError), {0, Reason::Unknown}}) {
        http.Fail("http://platform/mobile/SetAarMeasureJson", status);
        EXPECT_THAT([&] { test::Await(ARMeasurePinCodeProvider(http, settings).UploadDocument("room")); },
                    testing::Throws<NetworkException>(testing::Field(&NetworkException::Reason, reason)));
    }
}

TEST(PinCodeProvider, GivesUpOnAPlatformThatNeverAnswers) {
    const test::RawServer silent([](const test::RawServer::Connection& connection) {
        while (!connection.Stopping) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    const GeneralSettings settings{.OnlinePlatformUrl = silent.Url("/")};
    Clock time;
    const test::FakeReachability network;
    HttpClient http(time, network);
    auto upload = ARMeasurePinCodeProvider(http, settings).UploadDocument("room");
    // Time may move only once the server has the connection; otherwise the timeout could strike
    // before the request got there.
    ASSERT_TRUE(test::WaitUntil([&] { return silent.Connections() == 1; }));

    // Stepping the clock just past the limit spares the test the real wait.
    time.Step(Seconds(settings.WebRequestTimeout) + Seconds(0.1));
    ASSERT_TRUE(test::WaitUntil([&] { return upload.isReady(); }, std::chrono::seconds(5)));
    EXPECT_THAT([&] { test::Await(std::move(upload)); },
                testing::Throws<NetworkException>(
                    testing::Property(&NetworkException::what, testing::StrEq("Failed to upload AR Measure room"))));
}

}  // namespace
}  // namespace kavrel::ARMeasure
