#pragma once

#include <deque>

#include "engine/SceneObject.h"
#include "modes/tiling/corner/RoomCornerGeometryDescriptor.h"
#include "modes/tiling/model/TiledSurface.h"
#include "platform/WeakRef.h"

namespace kavrel::ARTile {

/// A loaded corner with the tiling of each of its surfaces. Renderers whose objects share a name are one surface, which
/// the last of them shows.
class RoomCornerGeometry {
public:
    struct TileSurfaceBinding {
        PredefinedTiledSurface TiledSurface;
        kavrel::MeshRenderer* MeshRenderer;
    };

    RoomCornerGeometry(const DefaultTilingSettings& tilingSettings, RoomCornerGeometryDescriptor& descriptor);
    RoomCornerGeometry(const RoomCornerGeometry&) = delete;
    RoomCornerGeometry& operator=(const RoomCornerGeometry&) = delete;

    /// Null once the corner's scene has closed; nothing else here may be used then.
    RoomCornerGeometryDescriptor* Descriptor() const { return _descriptor.Get(); }
    SceneObject& Geometry() const { return _descriptor->SceneParent; }
    void SetPosition(const Pose& pose) const { Geometry().SetWorldPose(pose); }

    const std::deque<TileSurfaceBinding>& Surfaces() const { return _surfaces; }
    /// The last one that the descriptor marks, or null.
    TiledSurfaceBase* DefaultSurface() const { return _defaultSurface; }
    /// The surface that is bound under the object's name, or null.
    TiledSurfaceBase* GetTiledSurfaceFromObject(const SceneObject& object);

private:
    TileSurfaceBinding* Find(const QString& name);

    WeakRef<RoomCornerGeometryDescriptor> _descriptor;
    std::deque<TileSurfaceBinding> _surfaces;
    TiledSurfaceBase* _defaultSurface = nullptr;
};

}  // namespace kavrel::ARTile
