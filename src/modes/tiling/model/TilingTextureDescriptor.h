#pragma once

#include <optional>

#include <QString>

#include "engine/SceneMath.h"

namespace kavrel::ARTile {

/// Where the textures of a tile and grout pair are. The address of a map that does not exist is empty.
struct TilingTextureDescriptor {
    /// The area that one copy of the textures covers, in millimetres.
    Vec2 TiledSurfacePhysicalSize{};
    std::optional<QString> MaterialPreset;
    std::optional<QString> TilingDiffuseTextureUrl;
    QString TilingNormalTextureUrl;
    QString TilingReflectionTextureUrl;
    QString TilingDisplacementTextureUrl;
};

}  // namespace kavrel::ARTile
