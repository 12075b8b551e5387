#pragma once

#include "demo/rooms/RoomLayout.h"

/// What a room has besides its sanitary objects. A door or a window is built like those: wall at z = 0, facing forward.
namespace kavrel::demo::Joinery {

inline const Finish Paint{.Name = "Paint", .Colour = 0xf4f1ea, .Glossiness = 0.15F};

Model Door(const RoomLayout::Opening& opening);
Model Window(const RoomLayout::Opening& opening);
/// Hangs from the origin.
Model CeilingLamp();
Model Rug();
Model Plant();

}  // namespace kavrel::demo::Joinery
