#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "engine/Component.h"
#include "engine/graphics/Light.h"
#include "modes/tiling/views/CornerView.h"
#include "modes/tiling/views/TileView.h"
#include "tracking/AREnvironmentProbeManager.h"
#include "tracking/AROcclusionManager.h"

namespace kavrel::ARTile {

/// Owns the mode's two views, and lets the mode switch choose between them: left is the free area, right the corner.
class ViewManager : public Component {
public:
    enum class View : std::uint8_t { None, Tile, Corner };

    /// Switches depth occlusion off: the real floor would hide the tiles that lie on it.
    ViewManager(SceneObject& object, const ViewContext& context, AREnvironmentProbeManager& probeManager,
                AROcclusionManager& occlusionManager, Light& directionalLight);

    /// Makes the views, and starts with the tile view. Once.
    void Initialize(const TileView::Settings& tileViewSettings, std::function<void()> rotateAction,
                    std::unique_ptr<ICornerProvider> cornerProvider);

    View ActiveView() const;
    /// The surface that a new tile is for. Only after `Initialize`.
    const TiledSurfaceBase& Selection() const;

private:
    void OnDestroy() override;
    void OnModeSwitch(const ARModeSwitchEvent& message);

    ViewContext _context;
    AREnvironmentProbeManager& _probeManager;
    AROcclusionManager& _occlusionManager;
    Light& _directionalLight;
    TileView* _tileView = nullptr;
    CornerView* _cornerView = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARTile
