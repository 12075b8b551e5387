/*
 * Plays one list of tweens by the checked property of its item.
 */
#include "shell/widgets/ToggleTweenAnimator.h"

#include <algorithm>

namespace kavrel {

void ToggleTweenAnimator::OnCreated() {
    Watch("checked", SLOT(OnToggleChanged()));
    // A toggle that starts on sends no change, so its tweens are set off here.
    if (Item()->property("checked").toBool()) OnToggleChanged();
}

void ToggleTweenAnimator::OnToggleChanged() {
    const bool on = Item()->property("checked").toBool();
    std::ranges::for_each(ToggleChanged, on ? &Tween::PlayForward : &Tween::PlayBackwards);
}

}  // namespace kavrel
