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
#include "engine/render/quick3d/WarmUp.h"

namespace kavrel::render {

/// Keeps a Quick 3D scene in step with snapshots. It fills `parent`, and is clear where nothing is drawn.
class Stage {
public:
    /// A material whose variant `warmUp` has not drawn yet, or whose maps no frame has drawn, waits until they are, so
    /// that the frame that first shows it is not held up by compiling its program or by handing over its maps. Until
    /// then its model keeps the material that it had, or is hidden.
    Stage(QQmlEngine& qml, QQuickItem& parent, WarmUp& warmUp);

    /// `previous` is the snapshot that it shows now; an empty one at first.
    void Show(const Snapshot& snapshot, const Snapshot& previous);
    /// Shows the materials that need wait no longer, and hands over the next map that one waits for. Once a frame,
    /// after `Show`; returns whether that changed the scene.
    bool Reveal();
    /// Whether it shows every drawable as it is, with nothing waiting.
    bool IsComplete() const;
    /// Frees the twins of meshes, materials and textures that are gone.
    void DropUnused();

    std::int64_t UploadCount() const { return _viewport.Uploads; }

private:
    /// A material that is not shown yet.
    struct Pending {
        std::shared_ptr<const Material> Look;
        QQuick3DObject* Material;
        ShaderVariant Program;
        std::vector<GpuImage*> Images;

        bool IsReady(const WarmUp& warmUp) const;
    };

    struct Shown {
        std::unique_ptr<QQuick3DObject> Model;
        /// Keeps what the model shows.
        std::shared_ptr<const Material> Look;
        std::optional<Pending> Waiting;
    };

    void ShowCamera(const Viewpoint& view);
    void ShowModel(const Drawable& drawable, float farClip, Shown& shown);
    /// Draws that map behind the camera, or nothing.
    bool HandOver(GpuImage* image);

    // Each member refers only to those above it.
    WarmUp& _warmUp;
    Viewport _viewport;
    GpuLighting _lighting{_viewport};
    GpuMaterials _materials{_viewport};
    TwinCache<Mesh, GpuMesh> _meshes;
    /// Reads one map a frame, out of sight.
    std::shared_ptr<Mesh> _handOverQuad;
    GpuMesh _handOverMesh{_viewport};
    std::unique_ptr<QQuick3DObject> _handOverMaterial;
    std::unique_ptr<QQuick3DObject> _handOver;
    /// One for each drawable, in their order.
    std::vector<Shown> _models;
    Pose _eye;
};

}  // namespace kavrel::render
