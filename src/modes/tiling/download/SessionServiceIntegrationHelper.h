#pragma once

#include <optional>

#include <QString>

#include "modes/tiling/model/TiledSurface.h"
#include "session/model/Session.h"

namespace kavrel::ARTile::SessionServiceIntegrationHelper {

struct KvConnectSurfaceData {
    QString TileId;
    QString GroutId;

    bool operator==(const KvConnectSurfaceData&) const = default;
};

/// What the desktop product calls the surface. Every surface follows the desktop's floor.
QString ResolvePlanarSurfaceType(const TiledSurfaceBase& surface);

/// The tile and grout of the first presentation object that stands for `surface`; none unless that object has both.
std::optional<KvConnectSurfaceData> TryGetApplicableDataFromSession(const session::Session& session,
                                                                    const TiledSurfaceBase& surface);

}  // namespace kavrel::ARTile::SessionServiceIntegrationHelper
