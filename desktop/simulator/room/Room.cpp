/*
 * Keeps the room's layout, the prints put into it and the faces of what is built in. Prints are
 * changed through `Hang` and `Lay`, which both end in `Add`, where the revision goes up. The faces
 * depend on the layout alone, so they are built once, in the background, and kept.
 */
#include "simulator/room/Room.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "simulator/room/Interior.h"
#include "simulator/room/MipTexture.h"

namespace kavrel::simulator {
namespace {

Vec2 SizeAtWidth(const QImage& picture, float width) {
    return {width, width * static_cast<float>(picture.height()) / static_cast<float>(picture.width())};
}

}  // namespace

Room Room::Load(const QString& path) {
    try {
        return Room(RoomLayout::Parse(Files::Read(path)));
    } catch (const Error& error) {
        throw FormatError(QString("The room file %1 cannot be used: %2").arg(path, error.what()));
    }
}

Room Room::Default() {
    return Load(":/simulator/room/default-room.json");
}

Room::Room(RoomLayout layout) : _layout(std::move(layout)) {}

// A parsed room is at least 1.5 m wide, so the lower limit stays below the upper one.
Vec3 Room::KeepInside(Vec3 position) const {
    constexpr float Clearance = 0.2F;
    return glm::clamp(position, Vec3(Clearance), Size() - Clearance);
}

bool Room::Hang(const QImage& picture) {
    if (picture.isNull()) throw ArgumentError("A print needs a picture.");
    if (_usedSpots == _layout.PrintSpots.size()) return false;
    // Spots are used up in order and not given back.
    const Rectangle spot = _layout.OnWall(_layout.PrintSpots[_usedSpots++]);
    const Vec2 size = SizeAtWidth(picture, spot.Size.x);
    // Shrinks the print if it is too high: a square picture on a spot 1 m wide and 0.5 m high
    // becomes 0.5 by 0.5, still centred.
    Add(picture, {spot.Center, size * std::min(1.0F, spot.Size.y / size.y)});
    return true;
}

void Room::Lay(const QImage& picture, float width, Vec3 center) {
    if (picture.isNull() || !std::isfinite(width) || width <= 0) {
        throw ArgumentError("A print needs a picture and a positive width.");
    }
    const Rectangle place{{center}, SizeAtWidth(picture, width)};
    // Comes before `Add`, or the new print would remove itself. Hung prints stay because their
    // normals are level, and so does a laid print that is only partly covered, with its centre
    // free.
    std::erase_if(_prints, [&](const Print& print) {
        const Vec3 other = print.Place.Center.Position;
        return print.Place.Normal() == place.Normal() && std::abs(other.y - center.y) < 0.01F &&
               place.Contains(place.OffsetOf(other));
    });
    Add(picture, place);
}

void Room::PrepareFaces() const {
    if (_faces.valid()) return;
    // The thread gets its own copy of the layout, so it does not depend on where this room is or
    // whether it still exists.
    _faces = std::async(std::launch::async, [layout = _layout] {
        return std::make_shared<const std::vector<Face>>(BuildInterior(layout));
    });
}

// An exception from the building comes out here, at each call. The reference holds as long as the
// room keeps its future.
const std::vector<Face>& Room::Faces() const {
    PrepareFaces();
    return *_faces.get();
}

void Room::Add(const QImage& picture, const Rectangle& place) {
    _prints.push_back({picture, place, std::make_shared<const MipTexture>(picture)});
    ++_revision;
}

}  // namespace kavrel::simulator
