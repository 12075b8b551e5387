#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include <QImage>
#include <QString>

#include "simulator/room/Rectangle.h"
#include "simulator/room/RoomLayout.h"

namespace kavrel::simulator {

struct Face;
class MipTexture;

/// A picture on paper, somewhere in the room.
struct Print {
    QImage Picture;
    Rectangle Place;
    std::shared_ptr<const MipTexture> Texture;
};

/// The world that the simulated phone is in: an unfinished bathroom and the prints that were put into it.
/// Room coordinates are metres, left-handed like the scene, with the origin in a corner of the floor.
class Room {
public:
    /// Throws `FormatError`, naming the file and the cause, when it cannot be read or describes no room.
    static Room Load(const QString& path);
    static Room Default();

    explicit Room(RoomLayout layout);

    const RoomLayout& Layout() const { return _layout; }
    Vec3 Size() const { return _layout.Size; }
    Pose StartPose() const { return {_layout.StartPosition, YawRotation(_layout.StartYaw)}; }
    Vec3 TableTopCenter() const { return _layout.TableCenter; }
    /// The nearest place to `position` that keeps clear of the walls, the floor and the ceiling.
    Vec3 KeepInside(Vec3 position) const;

    /// Hangs a print on the next free spot, as large as fits. False when there is no spot left.
    /// Throws `ArgumentError` for a null picture.
    bool Hang(const QImage& picture);
    /// Lays a print flat with its top towards +z, and takes away any whose centre it would cover.
    /// Throws `ArgumentError` for a null picture or a width that is not positive.
    void Lay(const QImage& picture, float width, Vec3 center);

    const std::vector<Print>& Prints() const { return _prints; }
    /// Changes whenever the room looks different.
    std::uint64_t Revision() const { return _revision; }

    /// Starts painting and lighting what is built in, on another thread.
    void PrepareFaces() const;
    /// All that is built in. The first call prepares it if need be, and waits.
    const std::vector<Face>& Faces() const;

private:
    void Add(const QImage& picture, const Rectangle& place);

    RoomLayout _layout;
    std::vector<Print> _prints;
    std::size_t _usedSpots = 0;
    std::uint64_t _revision = 0;
    mutable std::shared_future<std::shared_ptr<const std::vector<Face>>> _faces;
};

}  // namespace kavrel::simulator
