/*
 * Gives the descriptor's surfaces their tile state, one binding for each object name, and finds it
 * again by that name.
 */
#include "modes/tiling/corner/RoomCornerGeometry.h"

namespace kavrel::ARTile {

RoomCornerGeometry::RoomCornerGeometry(const DefaultTilingSettings& tilingSettings,
                                       RoomCornerGeometryDescriptor& descriptor)
    : _descriptor(&descriptor) {
    for (const auto& [renderer, isDefault] : descriptor.TiledSurfaces) {
        TileSurfaceBinding* binding = Find(renderer->Object().Name);
        if (binding) {
            // A repeated name keeps its first tile state and takes the later renderer.
            binding->MeshRenderer = renderer;
        } else {
            binding = &_surfaces.emplace_back(PredefinedTiledSurface(tilingSettings), renderer);
        }
        // The last surface marked as default wins. The pointer leads into `_surfaces`, so adding
        // further elements must not move this one.
        if (isDefault) _defaultSurface = &binding->TiledSurface;
    }
}

TiledSurfaceBase* RoomCornerGeometry::GetTiledSurfaceFromObject(const SceneObject& object) {
    TileSurfaceBinding* binding = Find(object.Name);
    // Names alone are compared, and an object whose name is not bound gives null.
    return binding ? &binding->TiledSurface : nullptr;
}

RoomCornerGeometry::TileSurfaceBinding* RoomCornerGeometry::Find(const QString& name) {
    for (TileSurfaceBinding& binding : _surfaces) {
        if (binding.MeshRenderer->Object().Name == name) return &binding;
    }
    return nullptr;
}

}  // namespace kavrel::ARTile
