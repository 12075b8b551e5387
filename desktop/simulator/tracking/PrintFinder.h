#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "simulator/camera/View.h"
#include "simulator/room/Room.h"
#include "simulator/tracking/TrackableIds.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel::simulator {

/// Tracks the prints in the room that look like the images of one library. The room and `ids` must outlive it.
class PrintFinder {
public:
    PrintFinder(const Room& room, const Pose& sessionOrigin, const std::vector<ReferenceImage>& library,
                TrackableIds& ids);

    /// Every image that has been seen so far, in the session's frame.
    std::vector<ImageState> Observe(const View& view);

private:
    struct Target {
        ReferenceImage Reference;
        /// Where prints of it are.
        std::vector<Rectangle> Places;
        ImageState State;
    };

    void MatchPrints();
    bool IsInSight(const Rectangle& place, const View& view) const;
    Pose Jitter();

    const Room& _room;
    Pose _toSession;
    TrackableIds& _ids;
    std::vector<Target> _targets;
    std::optional<std::uint64_t> _matchedRevision;
    std::minstd_rand _random;
};

}  // namespace kavrel::simulator
