/*
 * ApplySkin runs only after a colour tween was found: without one the base set-up is skipped, the
 * skin pointer stays null and Apply stops there.
 */
#include "shell/skin/TweenColorSchemaApplier.h"

namespace kavrel {

void TweenColorSchemaApplier::OnCreated() {
    if (!Target) Target = Sibling<Tween>();
    if (Target && Target->AnimatesColor()) {
        ColorSchemaApplier::OnCreated();
    } else {
        deleteLater();
    }
}

void TweenColorSchemaApplier::ApplySkin(const SkinManager& skin) {
    if (!Color.isEmpty()) Target->To = skin.GetColor(Color);
}

}  // namespace kavrel
