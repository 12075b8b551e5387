/*
 * Makes the tile and corner views as children of its own object, switches between them on mode
 * messages and passes on the active one's selection. The active view is not stored but read from
 * whether the tile view is enabled.
 */
#include "modes/tiling/views/ViewManager.h"

#include <utility>

#include "engine/SceneObject.h"

namespace kavrel::ARTile {
namespace {

// Activity is set before enabling because TileView::OnEnable rebuilds its surface, and the new
// parent object takes its visibility from that flag.
void SwitchView(ViewBase& view, bool on) {
    view.SetViewActive(on);
    view.SetEnabled(on);
}

}  // namespace

ViewManager::ViewManager(SceneObject& object, const ViewContext& context, AREnvironmentProbeManager& probeManager,
                         AROcclusionManager& occlusionManager, Light& directionalLight)
    : Component(object),
      _context(context),
      _probeManager(probeManager),
      _occlusionManager(occlusionManager),
      _directionalLight(directionalLight) {
    _occlusionManager.SetRequestedEnvironmentDepthMode(EnvironmentDepthMode::Disabled);
}

void ViewManager::Initialize(const TileView::Settings& tileViewSettings, std::function<void()> rotateAction,
                             std::unique_ptr<ICornerProvider> cornerProvider) {
    _tileView = &Object()
                     .CreateChild("Tile surface view")
                     .AddComponent<TileView>(_context, tileViewSettings, std::move(rotateAction));
    SwitchView(*_tileView, true);
    _cornerView = &Object().CreateChild("Corner view").AddComponent<CornerView>(_context, std::move(cornerProvider));
    SwitchView(*_cornerView, false);
    // Subscribed last, since OnModeSwitch uses both view pointers without testing them.
    _subscriptions.Add(_context.Hub, this, &ViewManager::OnModeSwitch);
}

ViewManager::View ViewManager::ActiveView() const {
    if (!_tileView) return View::None;
    // During code scanning the tile view is inactive yet still enabled, so it still counts as the
    // active one.
    return _tileView->IsEnabled() ? View::Tile : View::Corner;
}

const TiledSurfaceBase& ViewManager::Selection() const {
    return ActiveView() == View::Tile ? _tileView->Selection() : _cornerView->Selection();
}

void ViewManager::OnDestroy() {
    _occlusionManager.SetEnabled(false);
    _occlusionManager.SetRequestedEnvironmentDepthMode(EnvironmentDepthMode::Disabled);
    if (_tileView) _tileView->DestroyCurrentResources();
    if (_cornerView) _cornerView->DestroyCurrentResources();
    _subscriptions.Clear();
}

void ViewManager::OnModeSwitch(const ARModeSwitchEvent& message) {
    // Any mode other than Left selects the corner.
    const bool freeArea = message.Content == ARToggleMode::Left;
    SwitchView(*_tileView, freeArea);
    SwitchView(*_cornerView, !freeArea);
    // The corner brings its own light.
    _directionalLight.Object().SetActive(freeArea);
    _probeManager.SetEnabled(freeArea);
}

}  // namespace kavrel::ARTile
