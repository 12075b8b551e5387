/*
 * Turns the current ray cast into a ring's pose, two hover flags and a published icon. The AR hit
 * places the ring, while the native hits, told apart by tag, decide whether a marker or the tiles
 * are met. The owner must set the public flags and DrawnEdges before an update, since Icon reads
 * them.
 */
#include "modes/tiling/views/TileViewReticle.h"

#include <algorithm>

#include "modes/tiling/TilingResources.h"
#include "modes/tiling/surface/EdgePointDataContainer.h"

namespace kavrel::ARTile {

TileViewReticle::TileViewReticle(Scene& scene, IEventHub& eventBus, const ARRaycaster& raycaster,
                                 const QString& surfaceTag)
    : _eventBus(eventBus),
      _raycaster(raycaster),
      _surfaceTag(surfaceTag),
      _reticle(*scene.GetResources().Instantiate(TilingResources::PointReticle).GetComponent<ARPointReticle>()) {
    _reticle.Object().SetActive(false);
}

void TileViewReticle::UpdateReticle() {
    SceneObject& object = _reticle.Object();
    const auto& raycast = _raycaster.CurrentRaycast();
    if (!Enabled || !raycast) {
        object.SetActive(false);
        // The hover flags keep their old values on this path, which is why TileView::OnAction
        // tests Enabled and the ray cast first.
        _eventBus.Publish(ARTileReticleIconChangedEvent(this, Vec3(0), ReticleIcon::None));
        return;
    }

    object.SetActive(raycast->ARRaycast.HasValue());
    // It lies in the plane that was hit: a level ring on a wall, at eye height, would be seen edge-on.
    if (object.IsActiveSelf()) object.SetWorldPose(raycast->ARRaycast.Value.HitPose);
    // Both flags can be true at once; Icon and TileView::OnAction give the marker precedence. Icon
    // reads them, so they are set before publishing.
    _isOverEdge = HitEdge() != nullptr;
    _isOverSurface = FirstHitTagged(_surfaceTag) != nullptr;
    _reticle.SetHighlighted(_isOverEdge);
    _eventBus.Publish(ARTileReticleIconChangedEvent(this, _reticle.TipPosition(), Icon()));
}

const SceneObject* TileViewReticle::HitEdge() const {
    return FirstHitTagged(EdgePointDataContainer::Tag);
}

const SceneObject* TileViewReticle::FirstHitTagged(const QString& tag) const {
    const auto& raycast = _raycaster.CurrentRaycast();
    if (!raycast) return nullptr;
    for (const RaycastHit& hit : raycast->NativeRaycastHits) {
        if (const SceneObject* object = hit.Object(); object && object->Tag == tag) return object;
    }
    return nullptr;
}

ReticleIcon TileViewReticle::Icon() const {
    if (!_reticle.Object().IsActiveSelf()) return ReticleIcon::None;
    // A marker not drawn yet yields no icon, even if the tiles beneath could be turned.
    if (_isOverEdge) return IsDrawn(*HitEdge()) ? ReticleIcon::Delete : ReticleIcon::None;
    return _isOverSurface && SurfaceDrawn && CanRotateTiles ? ReticleIcon::Rotate : ReticleIcon::None;
}

bool TileViewReticle::IsDrawn(const SceneObject& marker) const {
    const auto* point = marker.GetComponent<EdgePointDataContainer>();
    // Compared by the point's value, because each rebuild replaces the marker objects.
    return point && std::ranges::find(DrawnEdges, point->Data) != DrawnEdges.end();
}

}  // namespace kavrel::ARTile
