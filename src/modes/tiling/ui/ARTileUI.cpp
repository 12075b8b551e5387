/*
 * Runs the main screen of the tiling mode: clicks open other panels or publish events, and
 * incoming events update the screen's state. The corner and immersive mode buttons depend on two
 * flags and on the active view, which is polled on every tick while the screen is shown. Init has
 * to come before all this, as it sets the pointers that the handlers use unchecked.
 */
#include "modes/tiling/ui/ARTileUI.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "modes/tiling/model/TilingMessages.h"
#include "modes/tiling/ui/ARTileQRScanUI.h"
#include "modes/tiling/ui/TileRotationUI.h"
#include "modes/tiling/views/ViewManager.h"
#include "platform/Log.h"

namespace kavrel::ARTile {

void ARTileUI::Init(IEventHub& eventBus, ARTileQRScanUI& scanPanel, TileRotationUI& rotationPanel,
                    const ViewManager& viewManager, ItemDirectoryBrowser& browser,
                    ARThermalControlManagement& thermalControl) {
    ModeScreen::Init(viewManager.GetEngine(), eventBus);
    _scanPanel = &scanPanel;
    _rotationPanel = &rotationPanel;
    _viewManager = &viewManager;
    _browser = &browser;
    _thermalControl = &thermalControl;

    ModeSwitch->Init(eventBus);
    HideDuringDownloads();
    _subscriptions.Add<CornerPlacedEvent>(eventBus, [this] {
        // Set even while the screen is hidden; the tick then brings the button up after the screen
        // is shown again.
        _cornerPlaced = true;
        // It comes once the picture shows the corner, and the button with it.
        if (IsShown()) RefreshButtons();
    });
    // The flag follows the event alone, so a change published elsewhere switches the buttons just
    // as a click here does.
    _subscriptions.Add<ImmersiveModeChangedEvent>(eventBus,
                                                  [this](const auto& on) { _immersiveModeState = on.Content; });
    _subscriptions.Add<KvConnectSessionUpdateInProgressEvent>(
        eventBus, [this](const auto& busy) { KvConnectIndicator->setVisible(busy.Content); });
    _subscriptions.Add(eventBus, this, &ARTileUI::OnReticleIconChanged);
}

// The screen stays hidden until the rotation panel calls back.
void ARTileUI::RotateTiles() {
    Hide();
    _rotationPanel->Enable([this] { Show(); });
}

void ARTileUI::OnScanButtonClick() {
    Log::Guarded([this] { OpenScanPanel(*_scanPanel); });
}

void ARTileUI::OnCatalogueButtonClick() {
    Log::Guarded([this] { OpenCatalogue(*_browser, *_thermalControl, AfterPick::StayHidden); });
}

void ARTileUI::OnReplaceCornerButtonClick() {
    // Hides the button from the next refresh on, until another CornerPlacedEvent arrives.
    _cornerPlaced = false;
    Log::Guarded([this] { EventBus().Publish(RemoveCornerEvent(this)); });
}

void ARTileUI::OnImmersiveModeButtonClick() {
    Log::Guarded([this] { EventBus().Publish(ImmersiveModeChangedEvent(this, !_immersiveModeState)); });
}

void ARTileUI::OnShown() {
    ModeScreen::OnShown();
    // Connected only while shown, so a hidden screen does no work per tick.
    _tick = GetEngine().Tick.Connect([this] { RefreshButtons(); });
}

void ARTileUI::OnHidden() {
    ModeScreen::OnHidden();
    _tick.Disconnect();
}

// In the tile view exactly one of the two immersive mode buttons is visible; in other views
// neither is.
void ARTileUI::RefreshButtons() {
    const ViewManager::View view = _viewManager->ActiveView();
    ReplaceCornerButton->setVisible(view == ViewManager::View::Corner && _cornerPlaced);
    EnabledImmersiveModeButton->setVisible(view == ViewManager::View::Tile && !_immersiveModeState);
    DisableImmersiveModeButton->setVisible(view == ViewManager::View::Tile && _immersiveModeState);
}

void ARTileUI::OnReticleIconChanged(const ARTileReticleIconChangedEvent& message) {
    // Without a main camera the point cannot be projected, so the icon is hidden as it is for
    // ReticleIcon::None.
    const Camera* camera = GetEngine().MainCamera();
    const bool shown = camera && message.Content2 != ReticleIcon::None;
    QQuickItem& icon = *FloatingReticleIcon;
    icon.setVisible(shown);
    if (!shown) return;

    icon.setProperty("iconName", message.Content2 == ReticleIcon::Delete ? DeleteIconSprite : RotateIconSprite);
    const Vec3 pixel = camera->WorldToScreenPoint(message.Content1);
    // Screen points count y from the bottom and items count it from the top: at a height of 800, a
    // pixel y of 200 becomes 600. An icon 40 wide and 50 high with its tip at (300, 600) is then
    // put at (280, 550).
    const QPointF tip(pixel.x, height() - pixel.y);
    icon.setPosition((tip - QPointF(icon.width() / 2, icon.height())).toPoint());
    // An item turns clockwise and the camera rolls the other way, so this keeps the icon upright in the room.
    icon.setRotation(EulerAngles(camera->Object().Rotation()).z);
}

}  // namespace kavrel::ARTile
