#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "core/ar/ARRaycaster.h"
#include "core/events/Subscriptions.h"
#include "core/settings/SettingsRecord.h"
#include "core/views/ViewBase.h"
#include "modes/tiling/model/TiledSurface.h"
#include "modes/tiling/surface/TileMaterialBuilder.h"
#include "modes/tiling/surface/TiledSurfaceBuilder.h"
#include "modes/tiling/views/TileViewReticle.h"
#include "modes/tiling/views/ViewContext.h"

namespace kavrel::ARTile {

/// The view of a free area on the floor. A tap acts where the reticle is: on open floor it adds a point, on a marker it
/// removes that point, and on the tiles it asks to turn them. The view hears messages only while it is enabled.
class TileView : public ViewBase {
public:
    struct Settings {
        /// Of the tiled mesh. The reticle sees only `Layer::InteractiveObjects`, and knows the mesh by its tag.
        int SurfaceLayer = 0;
        QString SurfaceTag;
        /// Degrees for each unit of the drum's value.
        float TextureRotationMultiplier = 20;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Views.ARTile.TileView+Settings", SurfaceLayer, SurfaceTag,
                               TextureRotationMultiplier)
    };

    /// `rotateAction` opens the rotation panel.
    TileView(SceneObject& object, const ViewContext& context, const Settings& settings,
             std::function<void()> rotateAction);

    const EditableTiledSurface& Selection() const { return _surface; }

    void DestroyCurrentResources() override;
    void SetViewActive(bool active) override;
    bool ViewActive() const override { return _viewActive; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateImpl() override;
    void BeforeRender() override { _reticle.UpdateReticle(); }
    void OnAction() override;

    void AddPoint(Vec2 point);
    void RemovePoint(Vec2 point);
    /// Replaces all of the surface's objects. They are few, so every change goes this way.
    void GenerateSurfaces();
    void DestroySurfaceObjects();
    void ShowTooltipIfEmpty();

    const ARPlane* Floor() const;
    Vec3 SurfacesPosition() const;
    void OnLowestPlaneChanged();
    void OnPlanesChanged(const ARPlanesChangedEventArgs& changes);

    void OnNewTilingDataDownloaded(const NewSurfaceTilingDataDownloadedEvent& message);
    /// Offers to turn the tiles once the picture shows them.
    void OfferTurningWhenDrawn(std::shared_ptr<const TileInfo> tile);
    /// Lets the badge offer to remove a point, or to turn the tiles, once the picture shows the surface as it is now.
    void OfferEdgesWhenDrawn();
    bool CanRotateTiles() const;
    void OnRotationValueChanged(float value);
    void OnScanningStateChanged(bool scanning);
    void OnImmersiveModeChanged(const ImmersiveModeChangedEvent& message);

    ViewContext _context;
    const Settings& _settings;
    std::function<void()> _rotateAction;
    ARRaycaster _raycaster;
    TiledSurfaceBuilder _surfaceBuilder;
    TileMaterialBuilder _materialBuilder;
    TileViewReticle _reticle;
    EditableTiledSurface _surface;
    /// Outlasts the rebuilds, so that the picture need not set up a new one with every step of the drum.
    std::shared_ptr<Material> _material;
    /// The latest tile that the picture has shown.
    std::shared_ptr<const TileInfo> _drawnTile;
    WeakRef<SceneObject> _surfacesParent;
    bool _viewActive = true;
    bool _immersiveModeActive = false;
    Connection _lowestPlaneChanged;
    Connection _planesChanged;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARTile
