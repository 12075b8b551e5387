#pragma once

#include "engine/Scene.h"
#include "modes/tiling/corner/RoomCornerGeometryDescriptor.h"
#include "platform/Json.h"
#include "shell/skin/SkinManager.h"

/// The description of a room corner, as in assets/ARTile/DefaultCornerBundle.json.
///
/// Under the hidden root object "Root" stand three lists: "Surfaces" that can be tiled (rectangles that face −Z),
/// "Blocks" (boxes) and directional "Lights". Each entry has a "Name", and may have a "Position" in metres and a
/// "Rotation" in degrees; "Yaw" turns them all about the root. A colour is a key of the skin.
namespace kavrel::ARTile::CornerBundle {

/// Fills `scene` with the corner. Throws for a description that lacks something.
RoomCornerGeometryDescriptor& Build(Scene& scene, const Json& bundle, const SkinManager& skin);

}  // namespace kavrel::ARTile::CornerBundle
