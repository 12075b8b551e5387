#pragma once

#include <memory>

#include <SaniProtocol.pb.h>

#include "engine/graphics/Mesh.h"

namespace kavrel::ARPlace {

/// The engine's mesh of a geometry record, in metres with Y up. Throws when its arrays do not fit together. Safe on any
/// thread.
std::shared_ptr<Mesh> CreateMesh(const webprotocol::SaniGeometryObject& geometry);

}  // namespace kavrel::ARPlace
