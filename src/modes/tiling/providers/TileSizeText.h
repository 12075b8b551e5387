#pragma once

#include <QString>

#include "engine/SceneMath.h"

namespace kavrel::ARTile {

/// Reads the online platform's "30x60" or "30 x 60 x 0.9 cm". Any other number of parts gives zero, and so does a part
/// that is no number. A comma groups digits: it is never a decimal point.
Vec3 ParseTileSize(const QString& text);

}  // namespace kavrel::ARTile
