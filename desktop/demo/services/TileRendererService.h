#pragma once

#include "demo/http/Router.h"

namespace kavrel::demo {

/// A new "user:password" from the system's source of randomness.
QString MakeCredential();

/// The tile renderer: the hash of a tile and grout pair, the hash's descriptor, and the textures that names.
/// A request without `credential` as its Basic authentication gets status 401.
void AddTileRendererService(Router& router, const QString& credential, int textureSide);

}  // namespace kavrel::demo
