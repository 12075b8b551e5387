#pragma once

#include "demo/http/Router.h"
#include "demo/tiles/TileCatalogue.h"
#include "protocol/helpers/ImageEncryption.h"

namespace kavrel::demo {

/// The catalogue service: lists and previews of tiles, grouts and sanitary objects, and the objects' records.
void AddCatalogueService(Router& router, const ImageEncryption::Key& textureKey);

QString TilePreviewPath(const Tile& tile);

}  // namespace kavrel::demo
