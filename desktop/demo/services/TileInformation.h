#pragma once

#include "demo/http/Router.h"

namespace kavrel::demo {

/// The online platform's description of the tile that a QR text names.
void AddTileInformation(Router& router, const QString& tileQrPrefix);

}  // namespace kavrel::demo
