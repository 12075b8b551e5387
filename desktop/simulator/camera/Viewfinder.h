#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>

#include "engine/graphics/DepthImage.h"
#include "simulator/camera/View.h"
#include "simulator/room/Room.h"

namespace kavrel::simulator {

/// What the phone's camera sees: the room, and the picture held up before it. While nothing has moved, each
/// operation gives its last result again. The room and the phone must outlive it.
class Viewfinder {
public:
    Viewfinder(const Room& room, const Phone& phone) : _room(room), _phone(phone) {}

    QImage Picture(const View& view);
    QImage GreyPicture(const View& view);
    std::shared_ptr<const DepthImage> Depth(const View& view);

private:
    /// All that a result depends on.
    struct Moment {
        View Seen;
        std::uint64_t RoomRevision = 0;
        qint64 HeldPicture = 0;
        QSize ScreenSize;

        bool operator==(const Moment&) const = default;
    };

    /// Makes `last` the present moment; true if it was another.
    bool Advance(std::optional<Moment>& last, const View& view) const;
    const Print* HeldPrint();

    const Room& _room;
    const Phone& _phone;
    Print _held;
    QImage _picture;
    QImage _grey;
    std::shared_ptr<const DepthImage> _depth;
    std::optional<Moment> _pictureMoment;
    std::optional<Moment> _greyMoment;
    std::optional<Moment> _depthMoment;
};

}  // namespace kavrel::simulator
