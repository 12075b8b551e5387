#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/events/Subscriptions.h"
#include "core/views/ModeSwitchUI.h"
#include "modes/shared/ui/ModeScreen.h"
#include "platform/Signal.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel::ARTile {

class ARTileQRScanUI;
struct ARTileReticleIconChangedEvent;
class TileRotationUI;
class ViewManager;

/// The tiling mode's main screen. It steps aside for the scan panel, the catalogue, the drum and a download.
class ARTileUI : public ModeScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* replaceCornerButton MEMBER ReplaceCornerButton REQUIRED)
    Q_PROPERTY(QQuickItem* enabledImmersiveModeButton MEMBER EnabledImmersiveModeButton REQUIRED)
    Q_PROPERTY(QQuickItem* disableImmersiveModeButton MEMBER DisableImmersiveModeButton REQUIRED)
    Q_PROPERTY(QQuickItem* kvConnectIndicator MEMBER KvConnectIndicator REQUIRED)
    Q_PROPERTY(QQuickItem* floatingReticleIcon MEMBER FloatingReticleIcon REQUIRED)
    Q_PROPERTY(QString deleteIconSprite MEMBER DeleteIconSprite REQUIRED)
    Q_PROPERTY(QString rotateIconSprite MEMBER RotateIconSprite REQUIRED)
    Q_PROPERTY(kavrel::ModeSwitchUI* modeSwitch MEMBER ModeSwitch REQUIRED)
    Q_PROPERTY(kavrel::TooltipController* tooltips MEMBER Tooltips REQUIRED)

public:
    using ModeScreen::ModeScreen;

    void Init(IEventHub& eventBus, ARTileQRScanUI& scanPanel, TileRotationUI& rotationPanel,
              const ViewManager& viewManager, ItemDirectoryBrowser& browser,
              ARThermalControlManagement& thermalControl);

    /// Opens the rotation panel.
    void RotateTiles();

    Q_INVOKABLE void OnScanButtonClick();
    Q_INVOKABLE void OnCatalogueButtonClick();
    Q_INVOKABLE void OnReplaceCornerButtonClick();
    Q_INVOKABLE void OnImmersiveModeButtonClick();

    QQuickItem* ReplaceCornerButton = nullptr;
    QQuickItem* EnabledImmersiveModeButton = nullptr;
    QQuickItem* DisableImmersiveModeButton = nullptr;
    QQuickItem* KvConnectIndicator = nullptr;
    /// A child of this screen with an `iconName`. The middle of its lower edge is put on the reticle's tip.
    QQuickItem* FloatingReticleIcon = nullptr;
    /// Names in the icon font.
    QString DeleteIconSprite;
    QString RotateIconSprite;
    ModeSwitchUI* ModeSwitch = nullptr;
    /// The installer gives it its rules.
    TooltipController* Tooltips = nullptr;

private:
    void OnShown() override;
    void OnHidden() override;
    void RefreshButtons();
    void OnReticleIconChanged(const ARTileReticleIconChangedEvent& message);

    ARTileQRScanUI* _scanPanel = nullptr;
    TileRotationUI* _rotationPanel = nullptr;
    const ViewManager* _viewManager = nullptr;
    ItemDirectoryBrowser* _browser = nullptr;
    ARThermalControlManagement* _thermalControl = nullptr;
    bool _cornerPlaced = false;
    bool _immersiveModeState = false;
    Connection _tick;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARTile
