/*
 * Lets the user place a room corner on the floor, select one of its surfaces and see downloaded
 * tiles on it. The corner's geometry arrives asynchronously; until then the selection is a spare
 * surface that collects tiling data for it. While no corner is placed, each update casts a ray
 * from the screen's centre for the reticle, and an action places the corner at the reticle's pose.
 * After that, an action selects the tapped surface. Visibility follows from two flags, whether the
 * view is active and whether the corner is placed.
 */
#include "modes/tiling/views/CornerView.h"

#include <utility>

#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "core/logging/KvLog.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "modes/shared/ui/WhenDrawn.h"
#include "modes/tiling/model/TilingMessages.h"

namespace kavrel::ARTile {
namespace {

// Reuses an effect that the camera already has, so that creating the view again does not stack a
// second one.
OutlineEffect& OutlineEffectOf(const Camera& camera) {
    auto* effect = camera.Object().GetComponent<OutlineEffect>();
    return effect ? *effect : camera.Object().AddComponent<OutlineEffect>();
}

}  // namespace

CornerView::CornerView(SceneObject& object, const ViewContext& context, std::unique_ptr<ICornerProvider> cornerProvider)
    : ViewBase(object),
      _context(context),
      _cornerProvider(std::move(cornerProvider)),
      _raycaster(context.RaycastManager, context.PlaneManager),
      _materialBuilder(GetScene().GetResources()),
      _reticle(GetScene(), _raycaster, context.Origin.GetCamera()),
      _flash(OutlineEffectOf(context.Origin.GetCamera()), GetEngine().GetClock()),
      _standIn(context.TilingSettings) {
    Spawn(InitializeResources());
}

Task<> CornerView::InitializeResources() {
    // The view may be destroyed during the wait, so no member is touched after it until the
    // reference has been checked.
    const WeakRef self(this);
    RoomCornerGeometryDescriptor* descriptor = co_await _cornerProvider->GetDefaultCornerGeometry();
    if (!self) co_return;

    _corner = std::make_unique<RoomCornerGeometry>(_context.TilingSettings, *descriptor);
    if (TiledSurfaceBase* surface = _corner->DefaultSurface()) {
        // Tiling data that came in before the geometry moves on to the default surface and is not
        // lost.
        surface->TilingData = std::move(_standIn.TilingData);
        Select(*surface);
    }
}

void CornerView::DestroyCurrentResources() {
    if (!_corner) return;

    // The selection may point into the corner, so it is redirected before the corner goes.
    _selection = &_standIn;
    _roomPlaced = false;
    // The exchanged pointer lives until the end of the statement, which keeps the corner alive
    // while its descriptor is handed back.
    _cornerProvider->DestroyGeometry(std::exchange(_corner, nullptr)->Descriptor());
}

void CornerView::SetViewActive(bool active) {
    _viewActive = active;
    RefreshVisibility();
    if (!active) return;

    _context.InputActions.Player.SetCallbacks(*this);
    _context.InputActions.Player.Enable();
}

void CornerView::OnEnable() {
    IEventHub& hub = _context.Hub;
    _subscriptions.Add<NewSurfaceTilingDataDownloadedEvent>(
        hub, [this](const auto& message) { OnNewTilingDataDownloaded(message.Content); });
    // Removal only hides the corner and brings the reticle back; the surfaces keep their tiling
    // data for the next placement.
    _subscriptions.Add<RemoveCornerEvent>(hub, [this] { SetPlaced(false); });
    _subscriptions.Add<QRCodeScanningStateChanged>(hub,
                                                   [this](const auto& scanning) { SetViewActive(!scanning.Content); });
    if (!_roomPlaced) hub.Publish(ShowCornerTooltipEvent(this));
}

void CornerView::OnDisable() {
    _context.Hub.Publish(HideCornerTooltipEvent(this));
    _subscriptions.Clear();
    _reticle.Enabled = false;
    // Applies the disabled state at once instead of leaving it to a later LateUpdate.
    _reticle.UpdateReticle();
}

void CornerView::UpdateImpl() {
    if (_roomPlaced) return;
    _raycaster.DoRaycast(_context.Origin.GetCamera(), GetEngine().ScreenCenter(),
                         _context.FloorDetection.LowestPlane());
}

void CornerView::LateUpdate() {
    _reticle.UpdateReticle();
    _flash.Update();
}

void CornerView::OnAction() {
    // Actions have no effect until the geometry has arrived.
    if (!_corner) return;

    if (_roomPlaced) {
        SelectTappedSurface(*_corner);
    } else if (const auto pose = _reticle.PlacementPose()) {
        // Position and materials are set before SetPlaced makes the corner visible, so it does not
        // appear in its old place or finish.
        _corner->SetPosition(*pose);
        RebuildCornerSurfaces();
        SetPlaced(true);
        // The screen offers to move it, and the tooltips say what comes next, once the picture shows it there.
        WhenDrawn(GetEngine().GetClock(), WeakRef(this), [this, placement = _placements] {
            // The count tells placements apart. If the corner is placed (1), removed (2) and
            // placed again (3) before the picture is drawn, the first callback holds 1, finds 3
            // and stays silent; only the second one publishes. The flag covers
            // DestroyCurrentResources, which resets it without counting.
            if (_roomPlaced && _placements == placement) _context.Hub.Publish(CornerPlacedEvent(this));
        });
    }
}

void CornerView::SetPlaced(bool placed) {
    _roomPlaced = placed;
    ++_placements;
    RefreshVisibility();
}

// At most one of corner and reticle shows: an active view has the corner once placed and the
// reticle before that, an inactive view neither.
void CornerView::RefreshVisibility() {
    if (_corner) _corner->Geometry().SetActive(_viewActive && _roomPlaced);
    _reticle.Enabled = _viewActive && !_roomPlaced;
}

void CornerView::SelectTappedSurface(RoomCornerGeometry& corner) {
    const auto hit = Physics::Raycast(GetEngine(), _context.Origin.GetCamera().ScreenPointToRay(ScreenTouchPosition()));
    if (!hit || hit->Object()->Tag != RoomCornerGeometryDescriptor::SurfaceTag) return;
    if (TiledSurfaceBase* surface = corner.GetTiledSurfaceFromObject(*hit->Object())) Select(*surface);
}

void CornerView::Select(TiledSurfaceBase& surface) {
    _selection = &surface;
    OutlineSurface(surface);
}

// Compares addresses, so exactly the selected surface is outlined even if others hold equal data.
// Needs a loaded corner.
void CornerView::OutlineSurface(const TiledSurfaceBase& surface) {
    for (const auto& [candidate, renderer] : _corner->Surfaces()) {
        if (auto* outline = renderer->Object().GetComponent<Outline>()) outline->SetEnabled(&candidate == &surface);
    }
    _flash.Restart();
}

void CornerView::RebuildCornerSurfaces() {
    if (!_corner) return;
    // Goes through all surfaces, not just the selected one; those without textures are left as
    // they are.
    for (const auto& [surface, renderer] : _corner->Surfaces()) {
        _materialBuilder.AppendToMaterial(renderer->OwnMaterial(), surface);
    }
}

void CornerView::OnNewTilingDataDownloaded(const SurfaceTilingData& data) {
    KvLog::LogTrace("CornerView", "OnNewTilingDataDownloaded", "Tiling data downloaded. Updating surfaces.");
    // The selection is never null, so data is kept even before the corner exists; the rebuild then
    // does nothing, but completion is still announced.
    _selection->TilingData = data;
    RebuildCornerSurfaces();
    _context.Hub.Publish(PreparationCompleteEvent(this));
}

}  // namespace kavrel::ARTile
