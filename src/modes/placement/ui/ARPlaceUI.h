#pragma once

#include <cstdint>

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
    /// Whether a new object waits for the picture to show it, and move mode for that.
    Q_PROPERTY(bool awaitingNewObject READ AwaitingNewObject NOTIFY awaitingNewObjectChanged)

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

    bool AwaitingNewObject() const { return _awaitingNewObject; }

signals:
    void placingNewObjectChanged();
    void awaitingNewObjectChanged();

private:
    QQmlListProperty<QQuickItem> ObjectSelectedList() { return {this, &ObjectSelectedUIElements}; }

    void OnSelectionChanged(bool hasSelection);
    void ShowMoveModeControls(bool placingNewObject);
    /// For a new object, once the picture shows it, unless the selection has changed meanwhile.
    void ShowMoveModeControlsWhenDrawn();
    void SetAwaitingNewObject(bool awaiting);
    void ShowMainScreen();

    ItemDirectoryBrowser* _browser = nullptr;
    ARPlaceView* _view = nullptr;
    GeometryRotationUI* _rotationUI = nullptr;
    ARPlaceOptionsUI* _optionsUI = nullptr;
    ARThermalControlManagement* _thermalControl = nullptr;
    bool _placingNewObject = false;
    bool _awaitingNewObject = false;
    std::uint64_t _selectionChanges = 0;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARPlace
