#pragma once

#include <cstdint>
#include <optional>

#include <QQuick3DGeometry>

#include "engine/graphics/Mesh.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// A mesh in Quick 3D's axes and winding.
class GpuMesh : public QQuick3DGeometry {
public:
    explicit GpuMesh(Viewport& viewport);

    /// Uploads the mesh unless it is as it was the last time.
    void Update(const Mesh& mesh);

private:
    Viewport& _viewport;
    std::optional<std::uint64_t> _revision;
};

}  // namespace kavrel::render
