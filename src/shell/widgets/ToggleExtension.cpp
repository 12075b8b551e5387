/*
 * Brings graphics in line with the checked property of a toggle. Changes of the toggle fade at the
 * speed of the Selectable beside it, while enabling and new targets use the same ApplyState with a
 * duration of 0.
 */
#include "shell/widgets/ToggleExtension.h"

#include "engine/ui/Animate.h"
#include "engine/ui/Selectable.h"

namespace kavrel {

void ToggleExtension::SetAdditionalTargetGraphics(const QList<AdditionalToggleColorTarget*>& targets) {
    _additionalTargetGraphics = targets;
    // Targets may arrive before there is an item to read; OnEnabled then applies the state later.
    if (Item()) ApplyState(0);
}

void ToggleExtension::OnCreated() {
    Watch("checked", SLOT(OnToggleChanged()));
}

void ToggleExtension::OnToggleChanged() {
    const auto* selectable = Sibling<Selectable>();
    ApplyState(selectable ? selectable->Colors().FadeDuration : ColorBlock().FadeDuration);
}

void ToggleExtension::ApplyState(float fadeDuration) {
    const bool on = Item()->property("checked").toBool();
    if (ToggleGraphicStates) {
        if (CheckGraphic) CheckGraphic->setVisible(on);
        if (ToggleUncheckedGraphic) ToggleUncheckedGraphic->setVisible(!on);
    }
    for (const AdditionalToggleColorTarget* target : std::as_const(_additionalTargetGraphics)) {
        // A target without a graphic is skipped, and the others still get their colours.
        if (!target->TargetGraphic) continue;
        CrossFadeColor(target->TargetGraphic, on ? target->SelectedColor : target->DefaultColor, fadeDuration);
        // Hiding needs both flags: the target's own and the one for the whole extension.
        if (target->ToggleObject && ToggleGraphicStates) target->TargetGraphic->setVisible(on);
    }
}

}  // namespace kavrel
