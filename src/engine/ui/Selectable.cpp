/*
 * Picks a colour from the control's state and fades the graphic to it, or sets it at once when the
 * graphic or the colours are replaced.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Animate.h"

namespace kavrel {

void Selectable::SetTargetGraphic(QObject* graphic) {
    _targetGraphic = graphic;
    Transition(0);
    emit targetGraphicChanged();
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (colors == _colors) return;
    _colors = colors;
    Transition(0);
    emit colorsChanged();
}

void Selectable::OnCreated() {
    ControlListener::OnCreated();
    connect(Item(), &QQuickItem::enabledChanged, this, [this] { Transition(_colors.FadeDuration); });
}

ColorBlock::State Selectable::CurrentState() const {
    // The order is the priority: a disabled control shows `DisabledColor` even while pressed.
    if (!Item()->isEnabled()) return &ColorBlock::DisabledColor;
    if (IsPointerDown()) return &ColorBlock::PressedColor;
    if (IsSelected()) return &ColorBlock::SelectedColor;
    return IsPointerInside() ? &ColorBlock::HighlightedColor : &ColorBlock::NormalColor;
}

void Selectable::Transition(float duration) {
    // Without an item there is no state to read yet.
    if (Item()) CrossFadeColor(_targetGraphic, _colors.ColorOf(CurrentState()), duration);
}

}  // namespace kavrel
