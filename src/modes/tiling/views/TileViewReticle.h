#pragma once

#include <vector>

#include <QString>

#include "core/ar/ARPointReticle.h"
#include "core/ar/ARRaycaster.h"
#include "core/events/IEventHub.h"
#include "engine/Scene.h"
#include "modes/tiling/model/TilingMessages.h"

namespace kavrel::ARTile {

/// Marks where the screen's centre meets the floor, and tells the UI what a tap would do there.
class TileViewReticle {
public:
    /// The tiled surface is known by `surfaceTag`, which is kept by reference.
    TileViewReticle(Scene& scene, IEventHub& eventBus, const ARRaycaster& raycaster, const QString& surfaceTag);

    /// Follows the latest ray cast, and publishes an `ARTileReticleIconChangedEvent`.
    void UpdateReticle();

    bool IsOverEdge() const { return _isOverEdge; }
    bool IsOverSurface() const { return _isOverSurface; }
    /// The nearest point marker in the latest ray cast, or null.
    const SceneObject* HitEdge() const;

    bool Enabled = false;
    bool CanRotateTiles = false;
    /// The points whose markers the picture shows, and whether it shows the tiled surface as it is. The badge offers
    /// nothing over what it does not show yet.
    std::vector<Vec2> DrawnEdges;
    bool SurfaceDrawn = false;

private:
    const SceneObject* FirstHitTagged(const QString& tag) const;
    ReticleIcon Icon() const;
    bool IsDrawn(const SceneObject& marker) const;

    IEventHub& _eventBus;
    const ARRaycaster& _raycaster;
    const QString& _surfaceTag;
    ARPointReticle& _reticle;
    bool _isOverEdge = false;
    bool _isOverSurface = false;
};

}  // namespace kavrel::ARTile
