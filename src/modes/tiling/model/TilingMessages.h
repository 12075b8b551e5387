#pragma once

#include <cstdint>

#include "core/events/Message.h"
#include "engine/SceneMath.h"
#include "modes/tiling/model/SurfaceTilingData.h"

namespace kavrel::ARTile {

enum class ReticleIcon : std::uint8_t { None, Delete, Rotate };

/// Where in the world the reticle's floating icon belongs, and which one it is. Sent for every frame.
struct ARTileReticleIconChangedEvent : Message<"ARTile.ARTileReticleIconChangedEvent", Vec3, ReticleIcon> {
    using IconType = ReticleIcon;
    using Message::Message;
};

using CornerPlacedEvent = Message<"ARTile.CornerPlacedEvent">;
/// The user wants to place the corner anew.
using RemoveCornerEvent = Message<"ARTile.RemoveCornerEvent">;
/// In immersive mode the tiled floor is shown without its markers and the reticle.
using ImmersiveModeChangedEvent = Message<"ARTile.ImmersiveModeChangedEvent", bool>;
/// The enabled view puts this on its selected surface.
using NewSurfaceTilingDataDownloadedEvent = Message<"ARTile.NewSurfaceTilingDataDownloadedEvent", SurfaceTilingData>;

}  // namespace kavrel::ARTile
