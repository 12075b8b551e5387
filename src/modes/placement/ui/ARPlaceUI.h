#pragma once

#include <QList>
#include <QQmlListProperty>

#include "core/events/Subscriptions.h"
#include "modes/placement/ui/ARPlaceOptionsUI.h"
#include "modes/placement/ui/GeometryRotationUI.h"
#include "modes/shared/ui/ModeScreen.h"

namespace kavrel::ARPlace {

class ARPlaceView;

/// The placement mode's main screen. It takes turns with the move-mode controls, which are therefore its sibling.
class ARPlaceUI : public kavrel::ModeScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectSelectedUIElements READ ObjectSelectedList)
    Q_PROPERTY(QQuickItem* moveModeUI MEMBER MoveModeUI REQUIRED)
    Q_PROPERTY(QQuickItem* deleteSelectionMessagebox MEMBER DeleteSelectionMessagebox REQUIRED)
    Q_PROPERTY(QQuickItem* optionsButton MEMBER OptionsButton REQUIRED)
    /// Whether move mode holds a new object, which leaving it discards.
    Q_PROPERTY(bool placingNewObject MEMBER _placingNewObject NOTIFY placingNewObjectChanged)

public:
    using ModeScreen::ModeScreen;

    /// Call it after the view has subscribed: a new object's `SelectionChangedEvent` must come first.
    void Init(IEventHub& eventBus, ItemDirectoryBrowser& browser, ARPlaceView& view, GeometryRotationUI& rotationUI,
              ARPlaceOptionsUI& optionsUI, ARThermalControlManagement& thermalControl);

    Q_INVOKABLE void OnMoveButtonClick();
    Q_INVOKABLE void OnExitMoveModeButtonClick();
    Q_INVOKABLE void OnRotateButtonClick();
    Q_INVOKABLE void OnDeleteButtonClick();
    Q_INVOKABLE void OnConfirmDeleteButtonClick();
    Q_INVOKABLE void OnCancelDeleteButtonClick();
    Q_INVOKABLE void OnOptionsButtonClick();
    Q_INVOKABLE void OnItemBrowserButtonClick();

    /// Shown only while an object is selected.
    QList<QQuickItem*> ObjectSelectedUIElements;
    QQuickItem* MoveModeUI = nullptr;
    QQuickItem* DeleteSelectionMessagebox = nullptr;
    QQuickItem* OptionsButton = nullptr;

signals:
    void placingNewObjectChanged();

private:
    QQmlListProperty<QQuickItem> ObjectSelectedList() { return {this, &ObjectSelectedUIElements}; }

    void OnSelectionChanged(bool hasSelection);
    void ShowMoveModeControls(bool placingNewObject);
    void ShowMainScreen();

    ItemDirectoryBrowser* _browser = nullptr;
    ARPlaceView* _view = nullptr;
    GeometryRotationUI* _rotationUI = nullptr;
    ARPlaceOptionsUI* _optionsUI = nullptr;
    ARThermalControlManagement* _thermalControl = nullptr;
    bool _placingNewObject = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlace
