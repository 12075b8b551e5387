#pragma once

#include "core/input/PlayerInput.h"
#include "engine/Component.h"

namespace kavrel {

/// Base of a work mode's views. While a view is active it gets an update in every frame and, if it is the receiver of
/// the `PlayerInput`, the taps that were not meant for the UI.
class ViewBase : public Component, public PlayerInput::IPlayerActions {
public:
    using Component::Component;

    void OnAction(const InputAction::CallbackContext& context) final;
    void OnTouchPoint(const InputAction::CallbackContext& context) final { _screenTouchPosition = context.Position; }

    /// Destroys the meshes, textures and objects that the view made for its current item.
    virtual void DestroyCurrentResources() = 0;
    /// Shows or hides the view and its content.
    virtual void SetViewActive(bool active) = 0;
    virtual bool ViewActive() const = 0;

protected:
    virtual void UpdateImpl() = 0;
    /// A tap, at `ScreenTouchPosition`.
    virtual void OnAction() {}

    /// Also true around a press of the Escape key.
    bool IsPointerOverUi() const { return _isPointerOverUi; }
    /// Where the pointer last was, in screen pixels.
    Vec2 ScreenTouchPosition() const { return _screenTouchPosition; }

private:
    void Update() final;

    bool _isPointerOverUi = false;
    Vec2 _screenTouchPosition{};
};

}  // namespace kavrel
