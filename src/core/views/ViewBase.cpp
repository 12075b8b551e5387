/*
 * Passes taps and frame updates on to a derived view only while it is active.
 */
#include "core/views/ViewBase.h"

#include "engine/Engine.h"

namespace kavrel {

void ViewBase::OnAction(const InputAction::CallbackContext& context) {
    if (context.Step != InputAction::Phase::Performed || !ViewActive()) return;
    // The cached flag dates from the last `Update`, so Escape is asked about anew.
    if (!_isPointerOverUi && !GetEngine().GetInput().IsEscapeActive()) OnAction();
}

void ViewBase::Update() {
    const Input& input = GetEngine().GetInput();
    _isPointerOverUi = input.IsPointerOverUi() || input.IsEscapeActive();
    if (ViewActive()) UpdateImpl();
}

}  // namespace kavrel
