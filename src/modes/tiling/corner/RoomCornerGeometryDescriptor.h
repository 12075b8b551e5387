#pragma once

#include <vector>

#include <QString>

#include "engine/Component.h"
#include "engine/graphics/MeshRenderer.h"

namespace kavrel::ARTile {

/// The table of contents of a corner's scene. All that it points at lives as long as that scene.
class RoomCornerGeometryDescriptor : public Component {
public:
    /// Of the objects that a tap can select.
    static inline const QString SurfaceTag = QStringLiteral("TileSurface");

    struct PredefinedPlanarSurface {
        /// Its texture coordinates are metres, and its object has an `Outline`.
        MeshRenderer* TiledSurfaceRenderer = nullptr;
        bool IsDefault = false;
    };

    RoomCornerGeometryDescriptor(SceneObject& object, SceneObject& sceneParent)
        : Component(object), SceneParent(sceneParent) {}

    /// The root of the corner's geometry; hidden until the corner is placed.
    SceneObject& SceneParent;
    std::vector<PredefinedPlanarSurface> TiledSurfaces;
};

}  // namespace kavrel::ARTile
