#pragma once

#include <span>

#include <QByteArray>

#include "demo/rooms/RoomScene.h"

namespace kavrel::demo {

/// The nodes as a binary glTF file with embedded pictures, its meshes Draco-compressed on request.
/// glTF is right-handed; here it keeps x and y and has the opposite z.
QByteArray WriteGlb(std::span<const RoomNode> nodes, bool compress);

}  // namespace kavrel::demo
