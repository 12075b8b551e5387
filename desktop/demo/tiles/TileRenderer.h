#pragma once

#include <QImage>

#include "demo/tiles/TileCatalogue.h"

/// Draws tiles as they are laid, with grout in the joints. Safe on any thread.
namespace kavrel::demo {

/// Seamless maps of one repeat of the laying pattern. A map that does not suit the tile is null.
struct TextureSet {
    QImage Diffuse;
    QImage Normal;        ///< red towards the right, green towards the top
    QImage Reflection;    ///< metalness in red, smoothness in alpha
    QImage Displacement;  ///< white is high
};

/// The millimetres that a texture set covers: whole tiles, each with its joint.
Vec2 RepeatSize(const Tile& tile);
bool HasReflectionMap(const Tile& tile);
bool HasDisplacementMap(const Tile& tile);

TextureSet RenderTextures(const Tile& tile, const Grout& grout, int side);

/// A lit, square patch of the laid tile.
QImage RenderPreview(const Tile& tile, int side);
/// A close-up of the grout where four plain tiles meet.
QImage RenderPreview(const Grout& grout, int side);

}  // namespace kavrel::demo
