#pragma once

#include <QString>

namespace kavrel {
class ARLooks;
class Resources;
class SkinManager;
}  // namespace kavrel

/// The templates and materials of the tiling scene, and the paths by which its code asks for them.
namespace kavrel::ARTile::TilingResources {

inline const QString PointReticle = QStringLiteral("ARTile/ARPointReticle");
inline const QString EdgePoint = QStringLiteral("ARTile/EdgePoint");
inline const QString CornerPlacementMarker = QStringLiteral("ARTile/CornerPlacementMarker");
inline const QString EmptySurface = QStringLiteral("ARTile/EmptySurface");
inline const QString EmptySurfaceOutline = QStringLiteral("ARTile/EmptySurfaceOutline");
/// A folder of materials, each named after the tile renderer's template that it serves.
inline const QString TileMaterialDB = QStringLiteral("ARTile/TileMaterialDB/");

void AddTo(Resources& resources, const SkinManager& skin, const ARLooks& looks);

}  // namespace kavrel::ARTile::TilingResources
