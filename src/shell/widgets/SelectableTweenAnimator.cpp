/*
 * Plays three sets of tweens by the events of a control, with opposite events running the same set
 * forward and back. No state is kept here, so hover, press and selection can overlap freely as
 * long as their lists share no tween.
 */
#include "shell/widgets/SelectableTweenAnimator.h"

#include <algorithm>

namespace kavrel {

void SelectableTweenAnimator::OnControlEvent(Event event) {
    switch (event) {
        case Event::PointerEnter:
            // The method is called through the stored pointers, so the lists must hold no null.
            std::ranges::for_each(Highlited, &Tween::PlayForward);
            break;
        case Event::PointerExit:
            std::ranges::for_each(Highlited, &Tween::PlayBackwards);
            break;
        case Event::PointerDown:
            std::ranges::for_each(Pressed, &Tween::PlayForward);
            break;
        case Event::PointerUp:
            std::ranges::for_each(Pressed, &Tween::PlayBackwards);
            break;
        case Event::Select:
            std::ranges::for_each(Selected, &Tween::PlayForward);
            break;
        case Event::Deselect:
            std::ranges::for_each(Selected, &Tween::PlayBackwards);
            break;
    }
}

}  // namespace kavrel
