#pragma once

#include "demo/rooms/RoomScene.h"
#include "platform/Json.h"

namespace kavrel::demo {

/// The document that tells the app which nodes of a room's scene are its walls, roof bevels and ceiling.
Json DescribeRoom(Vec3 size, const RoomScene& scene);

}  // namespace kavrel::demo
