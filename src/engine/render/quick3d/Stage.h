#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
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
///
/// What arrives in a snapshot (a drawable that is new, or whose look changes) shows in the first frame in which every
/// look that arrives with it is ready: its variant warmed up, each of its maps drawn once, and a look of its variant
/// drawn once out of sight in this view, which makes the variant's pipeline here; so the frame that shows it compiles
/// nothing and hands nothing over. Until then the picture is the one it had: each drawable that was shown keeps its
/// look, and one that is gone stays, while the others go on moving.
class Stage {
public:
    /// Its view is hidden while it draws nothing, also out of sight.
    Stage(QQmlEngine& qml, QQuickItem& parent);

    /// Shows as much of `wanted` as that allows, and returns what it shows, for the maps drawn on the CPU.
    const Snapshot& Show(const Snapshot& wanted);
    /// Gets the next of what waits ready out of sight: hands over a map or rehearses looks whose maps are all drawn,
    /// and warms up a variant, one that waits or, when `idle`, a common one. Once a frame, after `Show`; returns
    /// whether that changed the scene.
    bool Prepare(bool smoothEdges, bool idle);
    /// Whether the view draws in this frame, out of sight or not.
    bool IsDrawing() const { return _drawing; }
    /// Whether it shows the last snapshot as it is, with nothing waiting.
    bool IsComplete() const { return _waiting.empty(); }
    /// The window's graphics resources are made anew: no map has been handed over.
    void Forget();
    /// Warms up each common variant only once `gate` lets it through; the gate must outlive this.
    void WaitFor(const WarmUpGate& gate) { _warmUp.WaitFor(gate); }
    /// Frees the twins of meshes, materials and textures that are gone.
    void DropUnused();

    std::int64_t UploadCount() const { return _viewport.Uploads; }

private:
    using LookRef = std::shared_ptr<const GpuMaterials::Look>;

    /// What a model shows.
    struct Shown {
        std::unique_ptr<QQuick3DObject> Model;
        Drawable Source;
        /// Keeps what the model shows.
        LookRef Look;
    };

    bool IsReady(const GpuMaterials::Look& look) const;
    void ShowCamera(const Viewpoint& view);
    void ShowModel(const Drawable& drawable, LookRef look, float farClip, Shown& shown);
    /// The maps that this frame hands over: the next that waits, and another if both are small.
    std::vector<GpuImage*> NextMaps() const;
    /// Draws those maps behind the camera; returns whether it drew or stopped drawing any.
    bool HandOver(const std::vector<GpuImage*>& images);
    bool IsHandingOver() const;
    /// Draws a waiting look behind the camera for each variant not drawn so yet whose warm-up and maps are ready, if
    /// `now`; returns whether it drew or stopped drawing any.
    bool Rehearse(bool now);

    // Each member refers only to those above it.
    Viewport _viewport;
    GpuLighting _lighting{_viewport};
    GpuMaterials _materials{_viewport};
    WarmUp _warmUp{_viewport};
    TwinCache<Mesh, GpuMesh> _meshes;
    /// Reads one map a frame, out of sight.
    std::shared_ptr<Mesh> _handOverQuad;
    GpuMesh _handOverMesh{_viewport};
    /// Each reads a map, out of sight, in a frame that hands it over.
    struct Reader {
        std::unique_ptr<QQuick3DObject> Material;
        std::unique_ptr<QQuick3DObject> Model;
    };
    std::array<Reader, 2> _readers;
    /// Draw one look each, out of sight.
    std::vector<std::unique_ptr<QQuick3DObject>> _rehearsals;
    /// The variants of which this view has drawn a real look, and so made the pipeline.
    std::set<ShaderVariant> _rehearsed;
    /// By `Drawable::Owner`.
    std::map<std::uint64_t, Shown> _models;
    /// The looks that arrived and are not ready yet.
    std::vector<LookRef> _waiting;
    Snapshot _shown;
    Pose _eye;
    bool _drawing = false;
    /// Whether this frame's `Show` made new maps or meshes from the CPU's pixels and vertices.
    bool _tookIn = false;
};

}  // namespace kavrel::render
