#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Snapshot.h"
#include "engine/render/quick3d/FirstBake.h"
#include "engine/render/quick3d/GpuLighting.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/GpuMesh.h"
#include "engine/render/quick3d/Readiness.h"
#include "engine/render/quick3d/Readying.h"
#include "engine/render/quick3d/TwinCache.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Keeps a Quick 3D scene in step with snapshots. It fills `parent`, and is clear where nothing is drawn.
///
/// What arrives in a snapshot (a drawable that is new, or whose look changes) shows in the first frame in which every
/// look that arrives with it is ready (`Readiness`): its variant warmed up, each of its maps handed over, and a look of
/// its variant drawn once in this view, which makes the variant's pipeline here, all of it out of sight (`Readying`);
/// so the frame that shows it compiles nothing and hands nothing over. Until then the picture is the one it had: each
/// drawable that was shown keeps its look, and one that is gone stays, while the others go on moving. What a frame
/// takes in and what it gets ready share one budget (`FrameBudget`).
class Stage {
public:
    /// Its view is hidden while it draws nothing, also out of sight.
    Stage(QQmlEngine& qml, QQuickItem& parent);

    /// Shows as much of `wanted` as that allows, and returns what it shows, for the maps drawn on the CPU.
    const Snapshot& Show(const Snapshot& wanted);
    /// Gets as much of what waits ready as this frame's budget leaves room for (`Readying::Frame`), with the view's
    /// edges smoothed or not. Once a frame, after `Show`; returns whether that changed the scene.
    bool GetReady(bool smoothEdges, bool idle);
    /// Whether the view draws in this frame, out of sight or not.
    bool IsDrawing() const { return _readying.IsDrawing(); }
    /// Whether it shows the last snapshot as it is, with nothing waiting.
    bool IsComplete() const { return _waiting.empty(); }
    /// The window's graphics resources are made anew: nothing is ready.
    void ForgetWhatIsReady();
    /// Warms up each common variant only once `gate` lets it through; the gate must outlive this.
    void WaitFor(WarmUpGate& gate) { _readiness.WaitFor(gate); }
    /// Frees the twins of meshes, materials and textures that are gone.
    void DropUnused();

    std::int64_t UploadCount() const { return _viewport.UploadCount(); }

private:
    using LookRef = Readying::LookRef;

    /// What a model shows.
    struct Shown {
        std::unique_ptr<QQuick3DObject> Model;
        Drawable Source;
        /// Keeps what the model shows.
        LookRef Look;
    };

    void ShowCamera(const Viewpoint& view);
    void ShowModel(const Drawable& drawable, LookRef look, float farClip, Shown& shown);

    // Each member refers only to those above it.
    // First, so that its thread has the time that the view takes to be made.
    FirstBake _firstBake;
    Viewport _viewport;
    GpuLighting _lighting{_viewport};
    Readiness _readiness;
    GpuMaterials _materials{_viewport, _readiness};
    Readying _readying{_viewport, _materials, _readiness};
    TwinCache<Mesh, GpuMesh> _meshes;
    /// By `Drawable::Owner`.
    std::map<std::uint64_t, Shown> _models;
    /// The looks that arrived and are not ready yet.
    std::vector<LookRef> _waiting;
    /// Whether what waits shows among opaque things, which Quick 3D then tests what is blended against.
    bool _waitsAmongOpaque = false;
    Snapshot _shown;
    Pose _eye;
};

}  // namespace kavrel::render
