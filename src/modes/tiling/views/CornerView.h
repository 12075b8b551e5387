#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/ar/ARRaycaster.h"
#include "core/events/Subscriptions.h"
#include "core/views/ViewBase.h"
#include "modes/tiling/corner/ICornerProvider.h"
#include "modes/tiling/corner/RoomCornerGeometry.h"
#include "modes/tiling/surface/TileMaterialBuilder.h"
#include "modes/tiling/views/CornerViewReticle.h"
#include "modes/tiling/views/OutlineFlash.h"
#include "modes/tiling/views/ViewContext.h"

namespace kavrel::ARTile {

/// The view of the ready-made room corner. The first tap places it; later ones select the surface that new tiling
/// data goes to. It starts loading the corner when it is made, and hears messages only while it is enabled.
class CornerView : public ViewBase {
public:
    CornerView(SceneObject& object, const ViewContext& context, std::unique_ptr<ICornerProvider> cornerProvider);

    /// Until the corner has loaded this is a stand-in, whose tiling the corner's default surface then takes over.
    const TiledSurfaceBase& Selection() const { return *_selection; }

    void DestroyCurrentResources() override;
    void SetViewActive(bool active) override;
    bool ViewActive() const override { return _viewActive; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _context.InputActions.Player.Disable(); }
    void UpdateImpl() override;
    void LateUpdate() override;
    void OnAction() override;

    Task<> InitializeResources();
    void SetPlaced(bool placed);
    void RefreshVisibility();
    void SelectTappedSurface(RoomCornerGeometry& corner);
    void Select(TiledSurfaceBase& surface);
    void OutlineSurface(const TiledSurfaceBase& surface);
    void RebuildCornerSurfaces();
    void OnNewTilingDataDownloaded(const SurfaceTilingData& data);

    ViewContext _context;
    std::unique_ptr<ICornerProvider> _cornerProvider;
    ARRaycaster _raycaster;
    TileMaterialBuilder _materialBuilder;
    CornerViewReticle _reticle;
    OutlineFlash _flash;
    /// Null until it has loaded.
    std::unique_ptr<RoomCornerGeometry> _corner;
    PredefinedTiledSurface _standIn;
    TiledSurfaceBase* _selection = &_standIn;
    bool _viewActive = false;
    bool _roomPlaced = false;
    /// Changes whenever the corner is placed or taken away.
    std::uint64_t _placements = 0;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARTile
