#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Snapshot.h"
#include "engine/render/quick3d/GpuLighting.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/GpuMesh.h"
#include "engine/render/quick3d/TwinCache.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Keeps a Quick 3D scene in step with snapshots. It fills `parent`, and is clear where nothing is drawn.
class Stage {
public:
    Stage(QQmlEngine& qml, QQuickItem& parent);

    /// `previous` is the snapshot that it shows now; an empty one at first.
    void Show(const Snapshot& snapshot, const Snapshot& previous);
    /// Frees the twins of meshes, materials and textures that are gone.
    void DropUnused();

    std::int64_t UploadCount() const { return _viewport.Uploads; }

private:
    void ShowCamera(const Viewpoint& view);
    void ShowModel(const Drawable& drawable, float farClip, QObject& model);

    // Each member refers only to those above it.
    Viewport _viewport;
    GpuLighting _lighting{_viewport};
    GpuMaterials _materials{_viewport};
    TwinCache<Mesh, GpuMesh> _meshes;
    /// One for each drawable, in their order.
    std::vector<std::unique_ptr<QQuick3DObject>> _models;
};

}  // namespace kavrel::render
