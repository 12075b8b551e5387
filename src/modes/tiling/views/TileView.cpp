/*
 * Keeps one editable floor surface and rebuilds its scene objects when its points, tiling data,
 * rotation, immersive mode or lowest plane change. Each update casts a ray through the screen's
 * centre, the reticle reads the result before rendering, and a tap acts on what the reticle found.
 * GenerateSurfaces is the common path of these changes: it retires the old objects and hangs new
 * ones under a fresh parent. Callbacks through WhenDrawn then tell the reticle what it may offer.
 */
#include "modes/tiling/views/TileView.h"

#include <algorithm>
#include <utility>

#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "core/logging/KvLog.h"
#include "engine/Engine.h"
#include "modes/shared/ui/WhenDrawn.h"
#include "modes/tiling/surface/EdgePointDataContainer.h"
#include "modes/tiling/surface/HullUtil.h"

namespace kavrel::ARTile {
namespace {

/// How far the tiles lie above the detected floor, in metres.
constexpr float PlaneOffset = 0.015F;
/// A layer mask has a bit for each layer.
constexpr int LastLayer = 31;

}  // namespace

// The settings are held by reference, and the reticle keeps their tag the same way, so they must
// outlive the view. The floor signals are connected here rather than in OnEnable, so the surface
// follows the floor even while the view is disabled.
TileView::TileView(SceneObject& object, const ViewContext& context, const Settings& settings,
                   std::function<void()> rotateAction)
    : ViewBase(object),
      _context(context),
      _settings(settings),
      _rotateAction(std::move(rotateAction)),
      _raycaster(context.RaycastManager, context.PlaneManager),
      _surfaceBuilder(GetScene()),
      _materialBuilder(GetScene().GetResources()),
      _reticle(GetScene(), context.Hub, _raycaster, settings.SurfaceTag),
      _surface(context.TilingSettings),
      _material(_materialBuilder.BuildMaterial(_surface)),
      _lowestPlaneChanged(context.FloorDetection.LowestPlaneChanged.Connect([this] { OnLowestPlaneChanged(); })),
      _planesChanged(
          context.PlaneManager.PlanesChanged.Connect([this](const auto& changes) { OnPlanesChanged(changes); })) {}

// The points, the starting point and the rotation stay in the surface.
void TileView::DestroyCurrentResources() {
    _surface.TilingData.TilingTextureInfo.reset();
    _material.reset();
    DestroySurfaceObjects();
}

// The objects are hidden, not destroyed, so the same surface returns later. Switching off leaves
// the input as it is; the reticle's Enabled flag is what holds OnAction back then.
void TileView::SetViewActive(bool active) {
    _viewActive = active;
    if (_surfacesParent) _surfacesParent->SetActive(active);
    _reticle.Enabled = active && !_immersiveModeActive;
    if (!active) return;

    _context.InputActions.Player.SetCallbacks(*this);
    _context.InputActions.Player.Enable();
}

void TileView::OnEnable() {
    IEventHub& hub = _context.Hub;
    _subscriptions.Add(hub, this, &TileView::OnNewTilingDataDownloaded);
    _subscriptions.Add<RotationValueChangedEvent>(hub,
                                                  [this](const auto& step) { OnRotationValueChanged(step.Content); });
    _subscriptions.Add<QRCodeScanningStateChanged>(
        hub, [this](const auto& state) { OnScanningStateChanged(state.Content); });
    _subscriptions.Add(hub, this, &TileView::OnImmersiveModeChanged);
    _subscriptions.Add<RotationModeStateChanged>(hub, [this](const auto& open) { _reticle.Enabled = !open.Content; });
    GenerateSurfaces();
    ShowTooltipIfEmpty();
}

void TileView::OnDisable() {
    _context.Hub.Publish(HideTileTooltipEvent(this));
    _subscriptions.Clear();
    _reticle.Enabled = false;
    // With Enabled off, this one update hides the ring and publishes an empty icon, without
    // relying on another BeforeRender.
    _reticle.UpdateReticle();
}

void TileView::OnDestroy() {
    _lowestPlaneChanged.Disconnect();
    _planesChanged.Disconnect();
    _context.InputActions.Player.Disable();
}

void TileView::UpdateImpl() {
    _reticle.CanRotateTiles = CanRotateTiles();
    // After a point is added or removed the lists differ, so turning is not offered until
    // OfferEdgesWhenDrawn has caught up.
    _reticle.SurfaceDrawn = _reticle.DrawnEdges == _surface.Edges;
    _raycaster.DoRaycast(_context.Origin.GetCamera(), GetEngine().ScreenCenter(),
                         _context.FloorDetection.LowestPlane());
}

// The order matters: a marker that lies on the tiles is removed before turning is considered. A
// tap on tiles that cannot be turned yet does nothing, instead of adding a point.
void TileView::OnAction() {
    const auto& raycast = _raycaster.CurrentRaycast();
    if (!raycast || !_reticle.Enabled) return;

    if (_reticle.IsOverEdge()) {
        // The edge flag dates from the last UpdateReticle, while HitEdge searches the current ray
        // cast, so the marker may be gone by now.
        if (const SceneObject* marker = _reticle.HitEdge())
            RemovePoint(marker->GetComponent<EdgePointDataContainer>()->Data);
    } else if (_reticle.IsOverSurface()) {
        if (CanRotateTiles()) _rotateAction();
    } else if (raycast->ARRaycast.HasValue()) {
        const Vec3 hit = raycast->ARRaycast.Value.HitPose.Position;
        // World x and z become the point's two coordinates; the height comes from the parent
        // object alone.
        AddPoint({hit.x, hit.z});
    }
}

void TileView::AddPoint(Vec2 point) {
    _surface.Edges.push_back(point);
    HullUtil::RebuildHull(_surface.Edges);
    // The first point fixes where the tiling starts, and later ones leave that alone. Once the
    // surface has been emptied, the next point sets it anew.
    if (_surface.Edges.size() == 1) {
        _context.Hub.Publish(HideTileTooltipEvent(this));
        _surface.StartingPoint = point;
    }
    GenerateSurfaces();
}

void TileView::RemovePoint(Vec2 point) {
    auto& edges = _surface.Edges;
    // The match is by exact value. If none is found the points stay as they are, and the surface
    // is merely rebuilt.
    if (const auto found = std::ranges::find(edges, point); found != edges.end()) edges.erase(found);
    HullUtil::RebuildHull(edges);
    GenerateSurfaces();
}

void TileView::GenerateSurfaces() {
    DestroySurfaceObjects();
    OfferEdgesWhenDrawn();
    SceneObject& parent = GetScene().CreateObject("Surfaces");
    parent.SetActive(_viewActive);
    parent.SetPosition(SurfacesPosition());
    // Kept even when nothing gets built below, so that SetViewActive and OnPlanesChanged have a
    // parent to work on.
    _surfacesParent = &parent;

    // A setting outside the mask's range is pulled to its nearest end: 40 becomes 31, and -1
    // becomes 0.
    const auto layer = static_cast<Layer>(std::clamp(_settings.SurfaceLayer, 0, LastLayer));
    const auto built = _surfaceBuilder.GenerateSurface(_surface, layer, _settings.SurfaceTag, !_immersiveModeActive);
    if (!built) return;

    built->PlaneMeshRenderer.SetMaterial(_material);
    // Local values are kept, so the mesh takes its height from the parent, and moving the parent
    // moves the tiles.
    built->Plane.SetParent(&parent, Keep::LocalValues);
}

void TileView::DestroySurfaceObjects() {
    // The reference is emptied first, so a second call finds nothing and returns.
    SceneObject* parent = std::exchange(_surfacesParent, {}).Get();
    if (!parent) return;

    // They live until the end of the frame, but must be neither drawn nor hit together with their successors.
    parent->SetActive(false);
    parent->Destroy();
}

void TileView::ShowTooltipIfEmpty() {
    if (_surface.Edges.empty()) _context.Hub.Publish(ShowTileTooltipEvent(this));
}

const ARPlane* TileView::Floor() const {
    return _context.PlaneManager.GetPlane(_context.FloorDetection.LowestPlane());
}

// Points already hold world x and z, so only the height is set: a floor at -1.3 gives -1.285.
// Without a floor it is 0.
Vec3 TileView::SurfacesPosition() const {
    const ARPlane* floor = Floor();
    return {0, floor ? floor->Center().y + PlaneOffset : 0, 0};
}

// When no floor is known, the last pose is kept.
void TileView::OnLowestPlaneChanged() {
    if (const ARPlane* floor = Floor()) {
        _surface.Pose = {floor->Center() + Axis::Up * PlaneOffset, floor->Object().Rotation()};
    }
    GenerateSurfaces();
}

void TileView::OnPlanesChanged(const ARPlanesChangedEventArgs& changes) {
    const bool floorMoved = std::ranges::find(changes.Updated, Floor()) != changes.Updated.end();
    // The points do not depend on the height, so a refined floor needs only a new parent position,
    // not a rebuild.
    if (floorMoved && _surfacesParent) _surfacesParent->SetPosition(SurfacesPosition());
}

void TileView::OnNewTilingDataDownloaded(const NewSurfaceTilingDataDownloadedEvent& message) {
    KvLog::LogTrace("TileView", "OnNewTilingDataDownloaded", "Tiling data downloaded. Updating surfaces.");
    _surface.TilingData = message.Content;
    // The material is built from the new data, and GenerateSurfaces then applies it, so these
    // steps must keep their order.
    _material = _materialBuilder.BuildMaterial(_surface);
    GenerateSurfaces();
    OfferTurningWhenDrawn(_surface.TilingData.TileInfo);
    _context.Hub.Publish(PreparationCompleteEvent(this));
}

void TileView::OfferTurningWhenDrawn(std::shared_ptr<const TileInfo> tile) {
    WhenDrawn(GetEngine().GetClock(), WeakRef(this), [this, tile = std::move(tile)]() mutable {
        // If a newer tile came before the picture, this callback is outdated; the newer tile has
        // its own.
        if (_surface.TilingData.TileInfo != tile) return;
        _drawnTile = std::move(tile);
        // The badge comes in this frame, with the tiles.
        _reticle.CanRotateTiles = CanRotateTiles();
        _reticle.UpdateReticle();
    });
}

void TileView::OfferEdgesWhenDrawn() {
    WhenDrawn(GetEngine().GetClock(), WeakRef(this), [this, edges = _surface.Edges]() mutable {
        // With two points added before a picture, the first callback holds one point, sees two and
        // gives up; the second one passes. Turning leaves the points equal, so its callbacks pass
        // too.
        if (_surface.Edges != edges) return;
        _reticle.DrawnEdges = std::move(edges);
        _reticle.SurfaceDrawn = true;
        // The badge comes in this frame, with the markers and the tiles.
        if (IsActive()) _reticle.UpdateReticle();
    });
}

// Before the first tile both pointers are null and thus equal, hence the separate test for null.
bool TileView::CanRotateTiles() const {
    return _surface.TilingData.TileInfo && _surface.TilingData.TileInfo == _drawnTile;
}

void TileView::OnRotationValueChanged(float value) {
    // Each value adds to the angle: 1.5 at the default multiplier adds 30 degrees.
    _surface.TileRotation += value * _settings.TextureRotationMultiplier;
    GenerateSurfaces();
}

// Scanning makes the view inactive but does not disable it, so its subscriptions remain and it
// hears when scanning ends.
void TileView::OnScanningStateChanged(bool scanning) {
    if (!scanning) ShowTooltipIfEmpty();
    SetViewActive(!scanning);
}

void TileView::OnImmersiveModeChanged(const ImmersiveModeChangedEvent& message) {
    if (message.Content) {
        _context.Hub.Publish(HideTileTooltipEvent(this));
    } else {
        ShowTooltipIfEmpty();
    }
    // Must be set before GenerateSurfaces, which passes it on to the builder.
    _immersiveModeActive = message.Content;
    _reticle.Enabled = !_immersiveModeActive;
    GenerateSurfaces();
}

}  // namespace kavrel::ARTile
