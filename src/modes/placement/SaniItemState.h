#pragma once

#include <cstdint>
#include <map>

#include <SaniProtocol.pb.h>

namespace kavrel::ARPlace {

/// What is chosen in each variation group, by the group's id: a material id, or the item id of a geometry variation.
/// A group that is not listed shows its default.
using VariationChoice = std::map<std::int32_t, std::int32_t>;

/// One sanitary object in the room.
struct SaniItemState {
    /// As downloaded.
    webprotocol::SaniItem SaniItem;
    VariationChoice CurrentVariations;
};

}  // namespace kavrel::ARPlace
