/*
 * Reads a room file into a `RoomLayout` and works out where its surfaces lie. `Parse` goes through
 * the JSON by way of `Member`, which checks each value against its limits and throws a
 * `FormatError` with its path when one fails. The room's size is read first, because the limits of
 * positions, wall areas and the table derive from it. The methods at the end turn the checked
 * numbers into rectangles that face into the room.
 */
#include "simulator/room/RoomLayout.h"

#include <QStringList>

#include "platform/Errors.h"
#include "platform/Json.h"

namespace kavrel::simulator {
namespace {

// The least width and height of a wall area, and the least distance of the start from the room's
// sides, in metres.
constexpr float SmallestPart = 0.1F;

/// A value in the file that knows its way there, so that a complaint can name it.
class Member {
public:
    // Only refers to the value, so the JSON document has to outlive each member.
    Member(const Json& value, QString path) : _value(value), _path(std::move(path)) {}

    Member operator[](const char* name) const {
        const QString path = _path.isEmpty() ? QString(name) : _path + "." + name;
        // Also catches a value that is no object, since `contains` is false for it. Nested paths
        // read like "start.yaw".
        if (!_value.contains(name)) throw FormatError(QString("\"%1\" is missing").arg(path));
        return {_value.at(name), path};
    }

    /// A list that is left out is empty.
    std::vector<Member> List(const char* name) const {
        std::vector<Member> items;
        if (!_value.contains(name)) return items;
        const Member list = (*this)[name];
        if (!list._value.is_array()) list.Refuse("a list");
        // Numbers the items from 0, so a complaint can read "pipes[0].wall". The items refer into
        // the document, not to `list`, and so outlive it.
        for (const Json& item : list._value) items.emplace_back(item, QString("%1[%2]").arg(name).arg(items.size()));
        return items;
    }

    float Number(float least, float most) const {
        // The limits are sums of other members, so a value that meets one exactly may miss it by a rounding error.
        constexpr double Slack = 1e-5;
        if (!_value.is_number() || _value.get<double>() < least - Slack || _value.get<double>() > most + Slack) {
            Refuse(QString("a number from %1 to %2").arg(least).arg(most));
        }
        // Not clamped, so the result may lie beyond a limit by the slack.
        return _value.get<float>();
    }

    /// `names` are in the order of the enumeration.
    template <typename Enum>
    Enum OneOf(const QStringList& names) const {
        // Anything but a string counts as an unknown name. The index becomes the enumerator, so
        // the names must match its values from 0 up.
        const auto index = _value.is_string() ? names.indexOf(_value.get<QString>()) : -1;
        if (index < 0) Refuse("one of " + names.join(", "));
        return static_cast<Enum>(index);
    }

private:
    [[noreturn]] void Refuse(const QString& expected) const {
        throw FormatError(QString("\"%1\" must be %2").arg(_path, expected));
    }

    const Json& _value;
    QString _path;
};

bool RunsAlongX(Wall wall) {
    return wall == Wall::North || wall == Wall::South;
}

float Length(Wall wall, Vec3 size) {
    return RunsAlongX(wall) ? size.x : size.z;
}

Wall ReadWall(const Member& owner) {
    return owner["wall"].OneOf<Wall>({"north", "east", "south", "west"});
}

// The wall comes first, as its length limits the rest, and each lower end comes before the upper
// end that depends on it. On a wall 3 m long, `from` may be up to 2.9, and `to` must then be 3.
WallArea ReadArea(const Member& member, Vec3 size) {
    WallArea area{ReadWall(member)};
    const float length = Length(area.Side, size);
    area.From = member["from"].Number(0, length - SmallestPart);
    area.To = member["to"].Number(area.From + SmallestPart, length);
    area.Bottom = member["bottom"].Number(0, size.y - SmallestPart);
    area.Top = member["top"].Number(area.Bottom + SmallestPart, size.y);
    return area;
}

PipeStub ReadPipe(const Member& member, Vec3 size) {
    const Wall wall = ReadWall(member);
    return {wall, member["along"].Number(0, Length(wall, size)), member["height"].Number(0, size.y),
            member["kind"].OneOf<PipeKind>({"cold", "hot", "drain"})};
}

Vec3 ReadPoint(const Member& member, Vec3 least, Vec3 most) {
    return {member["x"].Number(least.x, most.x), member["y"].Number(least.y, most.y),
            member["z"].Number(least.z, most.z)};
}

// Turns the parser's exception into a `FormatError`, so that `Room::Load` can add the file's name
// to it.
Json ParseJson(const QByteArray& text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        throw FormatError(QString("it is not JSON (%1)").arg(error.what()));
    }
}

}  // namespace

RoomLayout RoomLayout::Parse(const QByteArray& json) {
    const Json document = ParseJson(json);
    const Member root(document, {});

    RoomLayout layout;
    const Vec3 size = layout.Size = ReadPoint(root["size"], {1.5F, 2, 1.5F}, {12, 4, 12});
    layout.StartPosition = ReadPoint(root["start"], Vec3(SmallestPart), size - SmallestPart);
    layout.StartYaw = root["start"]["yaw"].Number(-360, 360);
    layout.Door = ReadArea(root["door"], size);
    layout.Window = ReadArea(root["window"], size);

    const Member table = root["table"];
    layout.TableSize = {table["width"].Number(0.4F, size.x), table["depth"].Number(0.4F, size.z)};
    // Half the table keeps its edges inside the room: 1.2 m wide in a room of 3 m, its centre may
    // have x from 0.6 to 2.4. A table as wide as the room leaves just the middle.
    const Vec2 half = layout.TableSize / 2.0F;
    layout.TableCenter = ReadPoint(table, {half.x, 0.5F, half.y}, {size.x - half.x, 1.2F, size.z - half.y});

    for (const Member& area : root.List("plasterboard")) layout.Plasterboard.push_back(ReadArea(area, size));
    for (const Member& pipe : root.List("pipes")) layout.Pipes.push_back(ReadPipe(pipe, size));
    for (const Member& spot : root.List("printSpots")) layout.PrintSpots.push_back(ReadArea(spot, size));
    return layout;
}

Rectangle RoomLayout::Floor() const {
    return {{{Size.x / 2, 0, Size.z / 2}}, {Size.x, Size.z}};
}

// Its top edge points to +z like the floor's, but as it faces down, its right is -x.
Rectangle RoomLayout::Ceiling() const {
    return Rectangle::Facing({Size.x / 2, Size.y, Size.z / 2}, Axis::Down, Axis::Forward, {Size.x, Size.z});
}

Rectangle RoomLayout::TableTop() const {
    return {{TableCenter}, TableSize};
}

Rectangle RoomLayout::WholeWall(Wall wall) const {
    return OnWall({wall, 0, Length(wall, Size), 0, Size.y});
}

// South and west walls lie at 0, and the far ones are moved out by the room's size. In a room 4 m
// deep, an area on the north wall from 1 to 2 and from 1 to 2 m high has its centre at (1.5, 1.5,
// 4) and faces -z. Seen from inside, `From` is the left edge on the north and west walls and the
// right edge on the other two.
Rectangle RoomLayout::OnWall(const WallArea& area) const {
    const bool isFar = area.Side == Wall::North || area.Side == Wall::East;
    const Vec3 along = RunsAlongX(area.Side) ? Axis::Right : Axis::Forward;
    const Vec3 across = RunsAlongX(area.Side) ? Axis::Forward : Axis::Right;
    const Vec3 center = along * (area.From + area.To) / 2.0F + Axis::Up * (area.Bottom + area.Top) / 2.0F +
                        (isFar ? across * Size : Vec3(0));
    return Rectangle::Facing(center, isFar ? -across : across, Axis::Up, {area.To - area.From, area.Top - area.Bottom});
}

}  // namespace kavrel::simulator
