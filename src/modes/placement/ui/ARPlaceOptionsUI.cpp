/*
 * Brings the panel's toggles in line with the depth mode, the settings and the render quality when
 * it opens, and writes the user's depth choice back. Init must run first, because the rest uses
 * what it stores. Enable keeps the close callback and then shows the panel; OnShown throws without
 * one, and OnHidden uses it up, so each opening needs a new Enable.
 */
#include "modes/placement/ui/ARPlaceOptionsUI.h"

#include <utility>

#include "platform/Errors.h"

namespace kavrel::ARPlace {
namespace {

void SetToggle(QQuickItem& toggle, bool on, bool interactive = true) {
    toggle.setProperty("checked", on);
    toggle.setEnabled(interactive);
}

}  // namespace

void ARPlaceOptionsUI::Init(ARPlaceView::Settings& settings, AROcclusionManager& occlusionManager,
                            RenderQuality quality) {
    _settings = &settings;
    _occlusionManager = &occlusionManager;
    _quality = quality;
}

void ARPlaceOptionsUI::Enable(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    Show();
}

void ARPlaceOptionsUI::OnOcclusionToggleChanged(bool on) {
    if (!_occlusionManager->SupportsEnvironmentDepthImage()) return;
    _occlusionManager->SetRequestedEnvironmentDepthMode(on ? EnvironmentDepthMode::Best
                                                           : EnvironmentDepthMode::Disabled);
}

void ARPlaceOptionsUI::OnShown() {
    if (!_onClose) throw InvalidOperationError("Use Enable() method!");

    SetToggle(*OcclussionToggle, _occlusionManager->CurrentEnvironmentDepthMode() != EnvironmentDepthMode::Disabled,
              _occlusionManager->SupportsEnvironmentDepthImage());
    SetToggle(*SnapToWallToggle, _settings->SnapToWall, false);
    SetToggle(*RotateToWallToggle, _settings->RotateToWall, false);

    // With notification, as a tap would: the level that is shown is then the level in force.
    const std::optional<int> level = _quality->Level();
    // Without a matching level the optional is empty and equals none of the three values, so all
    // three toggles end unchecked and none is notified.
    for (const auto& [toggle, value] : {std::pair(HighQualityToggle, RenderQuality::High),
                                        {MediumQualityToggle, RenderQuality::Medium},
                                        {LowQualityToggle, RenderQuality::Low}}) {
        SetToggle(*toggle, level == value);
        if (level == value) QMetaObject::invokeMethod(toggle, "toggled");
    }
}

void ARPlaceOptionsUI::OnHidden() {
    // When it goes with its screen, it must not come back with it.
    Hide();
    // Emptied before the call, so a repeated hide runs nothing and the callback may store a new
    // one through Enable.
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace kavrel::ARPlace
