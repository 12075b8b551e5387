/*
 * Maps a control's pointer events to a colour state and fades the graphic of each group to that
 * group's own colour for it. The last state is remembered, so newly set groups can be painted in
 * it at once.
 */
#include "shell/widgets/SelectableGraphicExtension.h"

#include "engine/ui/Animate.h"

namespace kavrel {

void SelectableGraphicExtension::SetTargetGraphicGroups(const QList<TargetGraphicGroup*>& groups) {
    _groups = groups;
    CrossFade(_state, true);
}

void SelectableGraphicExtension::OnControlEvent(Event event) {
    switch (event) {
        case Event::PointerEnter:
        // A release counts as hovering, so the highlight returns and not the normal colour.
        case Event::PointerUp:
            CrossFade(IsSelected() ? &ColorBlock::SelectedColor : &ColorBlock::HighlightedColor);
            break;
        case Event::PointerExit:
            CrossFade(IsSelected() ? &ColorBlock::SelectedColor : &ColorBlock::NormalColor);
            break;
        case Event::PointerDown:
            CrossFade(&ColorBlock::PressedColor);
            break;
        case Event::Select:
        // Selection repaints nothing by itself; it shows at the next enter, release or exit, where
        // IsSelected() is asked.
        case Event::Deselect:
            break;
    }
}

void SelectableGraphicExtension::CrossFade(ColorBlock::State state, bool instant) {
    _state = state;
    for (const TargetGraphicGroup* group : std::as_const(_groups)) {
        CrossFadeColor(group->TargetGraphic, group->Colors.ColorOf(state), instant ? 0 : group->Colors.FadeDuration);
    }
}

}  // namespace kavrel
