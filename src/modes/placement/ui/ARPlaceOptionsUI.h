#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Panel.h"
#include "modes/placement/view/ARPlaceView.h"
#include "modes/placement/view/RenderQuality.h"
#include "tracking/AROcclusionManager.h"

namespace kavrel::ARPlace {

/// Lets the user switch depth occlusion and choose the picture's quality. It closes with the screen that it is on.
class ARPlaceOptionsUI : public kavrel::Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* occlussionToggle MEMBER OcclussionToggle REQUIRED)
    Q_PROPERTY(QQuickItem* snapToWallToggle MEMBER SnapToWallToggle REQUIRED)
    Q_PROPERTY(QQuickItem* rotateToWallToggle MEMBER RotateToWallToggle REQUIRED)
    Q_PROPERTY(QQuickItem* highQualityToggle MEMBER HighQualityToggle REQUIRED)
    Q_PROPERTY(QQuickItem* mediumQualityToggle MEMBER MediumQualityToggle REQUIRED)
    Q_PROPERTY(QQuickItem* lowQualityToggle MEMBER LowQualityToggle REQUIRED)

public:
    using Panel::Panel;

    void Init(ARPlaceView::Settings& settings, AROcclusionManager& occlusionManager, RenderQuality quality);

    /// The only way to open the panel; `onClose` runs once, when it closes.
    void Enable(std::function<void()> onClose);

    /// Takes one of `RenderQuality`'s levels.
    Q_INVOKABLE void OnQualityValueChanged(int quality) { _quality->SetLevel(quality); }
    Q_INVOKABLE void OnOcclusionToggleChanged(bool on);
    Q_INVOKABLE void OnSnapToWallToggleChanged(bool on) { _settings->SnapToWall = on; }
    Q_INVOKABLE void OnRotateToWallToggleChange(bool on) { _settings->RotateToWall = on; }
    Q_INVOKABLE void OnCloseButtonClick() { Hide(); }

    QQuickItem* OcclussionToggle = nullptr;
    QQuickItem* SnapToWallToggle = nullptr;
    QQuickItem* RotateToWallToggle = nullptr;
    QQuickItem* HighQualityToggle = nullptr;
    QQuickItem* MediumQualityToggle = nullptr;
    QQuickItem* LowQualityToggle = nullptr;

private:
    void OnShown() override;
    void OnHidden() override;

    ARPlaceView::Settings* _settings = nullptr;
    AROcclusionManager* _occlusionManager = nullptr;
    std::optional<RenderQuality> _quality;
    std::function<void()> _onClose;
};

}  // namespace kavrel::ARPlace
