/*
 * Tests how a room is read from its file and takes prints, and how the phone aims. Bad files are
 * made by patching the built-in room in one place, so that each fails for a single cause, and are
 * written in turn to the same path.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Json.h"
#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"
#include "support/Matchers.h"

namespace kavrel::simulator {
namespace {

using test::Near;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A merge patch replaces just the members it names: `{"size": {"x": "wide"}}` leaves the other
// sizes as they were. A list is replaced whole.
QByteArray DefaultRoomWith(const char* patch) {
    Json room = Json::parse(Files::Read(":/simulator/room/default-room.json").toStdString());
    room.merge_patch(Json::parse(patch));
    return QByteArray::fromStdString(room.dump());
}

TEST(Room, ABadFileIsRefusedByNameAndCause) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("attic.json");
    const auto load = [&] { Room::Load(path); };
    // Nothing has been written yet, so this is the case of a file that does not exist.
    EXPECT_THAT(load, ThrowsMessage<FormatError>(HasSubstr("attic.json")));

    // `[1e999]` is well formed but overflows a double, which the parser refuses too.
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\"size\": ", "not JSON"},
        {"[1e999]", "not JSON"},
        {"[]", "\"size\" is missing"},
        {DefaultRoomWith(R"({"size": {"x": "wide"}})"), "\"size.x\" must be a number"},
        {DefaultRoomWith(R"({"size": {"z": 1e30}})"), "\"size.z\" must be a number from 1.5 to 12"},
        {DefaultRoomWith(R"({"start": {"x": 5}})"), "\"start.x\""},
        {DefaultRoomWith(R"({"door": {"to": 3.5}})"), "\"door.to\" must be a number from 0.6 to 3"},
        {DefaultRoomWith(R"({"window": {"wall": "up"}})"), "\"window.wall\" must be one of north"},
        {DefaultRoomWith(R"({"table": {"x": 3.9}})"), "\"table.x\""},
        {DefaultRoomWith(R"({"pipes": 3})"), "\"pipes\" must be a list"},
        {DefaultRoomWith(R"({"pipes": [{"wall": "east"}]})"), "\"pipes[0].along\" is missing"},
    };
    for (const auto& [content, cause] : cases) {
        Files::Write(path, content);
        EXPECT_THAT(load, ThrowsMessage<FormatError>(AllOf(HasSubstr("attic.json"), HasSubstr(cause))));
    }
}

TEST(Room, HangsPrintsUndistortedUntilTheSpotsRunOut) {
    Room room = Room::Default();
    for (const QSize size : {QSize(40, 20), QSize(10, 40), QSize(1, 1)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(room.Hang(picture));
    }
    // This picture has hung before, so only the lack of a spot can be the cause. The refusal must
    // leave the list at three.
    EXPECT_FALSE(room.Hang(room.Prints()[0].Picture));
    ASSERT_EQ(room.Prints().size(), 3U);
    EXPECT_THAT(room.Prints()[0].Place.Size, Near(Vec2(0.4F, 0.2F)));
    // 10 by 40 pixels at a height of 0.56 m makes a width of 0.14 m.
    EXPECT_THAT(room.Prints()[1].Place.Size, Near(Vec2(0.14F, 0.56F)));
}

TEST(Phone, AimsAtAPointAndKeepsItsHeadingWhenThatIsStraightDown) {
    Phone phone{.Position = {2, 1.4F, 1}};
    phone.LookAt({1, 0.4F, 0});
    EXPECT_THAT(phone.CameraPose().Forward(), Near(Normalized(Vec3(-1, -1, -1))));
    // The target is right below the phone and gives no heading, so the one from the first aim,
    // (-1, 0, -1), must remain and becomes the direction of the picture's top.
    phone.LookAt({2, 0, 1});
    EXPECT_THAT(phone.CameraPose().Forward(), Near(Axis::Down));
    EXPECT_THAT(phone.CameraPose().Up(), Near(Normalized(Vec3(-1, 0, -1))));
}

}  // namespace
}  // namespace kavrel::simulator
