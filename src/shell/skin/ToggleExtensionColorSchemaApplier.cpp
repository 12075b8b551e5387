/*
 * Fills the targets with colours before handing over the list as a whole, so the toggle extension
 * receives them coloured. With no extension or no targets, nothing is touched.
 */
#include "shell/skin/ToggleExtensionColorSchemaApplier.h"

#include "shell/widgets/ToggleExtension.h"

namespace kavrel {

void ToggleExtensionColorSchemaApplier::ApplySkin(const SkinManager& skin) {
    auto* extension = Sibling<ToggleExtension>();
    if (!extension || _colorProperties.isEmpty()) return;
    for (auto* target : std::as_const(_colorProperties)) {
        ColorBlockSchemaApplierHelper::ApplyColorProperties(skin, target->Properties, *target);
    }
    extension->SetAdditionalTargetGraphics({_colorProperties.cbegin(), _colorProperties.cend()});
}

}  // namespace kavrel
