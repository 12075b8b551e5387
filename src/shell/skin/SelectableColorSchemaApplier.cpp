/*
 * Colours the selectable and the graphic groups that share its item, and runs again when an
 * assignment map changes. Each part is skipped when its sibling is missing, so an item may have
 * either one.
 */
#include "shell/skin/SelectableColorSchemaApplier.h"

#include <QSet>

#include "engine/ui/Selectable.h"
#include "shell/widgets/SelectableGraphicExtension.h"

namespace kavrel {

using ColorBlockSchemaApplierHelper::ApplyColorProperties;

bool SelectableColorSchemaApplier::HasDuplicateGroups() const {
    // Equal targets collapse in the set: three groups for two graphics give 2 < 3, so true.
    QSet<QObject*> graphics;
    for (const auto* group : _extensionColorProperties) graphics.insert(group->TargetGraphic);
    return graphics.size() < _extensionColorProperties.size();
}

void SelectableColorSchemaApplier::OnCreated() {
    ColorSchemaApplier::OnCreated();
    const auto apply = [this] { Apply(); };
    connect(this, &SelectableColorSchemaApplier::colorPropertiesChanged, this, apply);
    for (const auto* group : std::as_const(_extensionColorProperties)) {
        connect(group, &TargetGraphicGroupColorProperty::colorPropertiesChanged, this, apply);
    }
}

void SelectableColorSchemaApplier::ApplySkin(const SkinManager& skin) {
    if (auto* selectable = Sibling<Selectable>()) {
        // Works on a copy, so colours without an assignment keep their values and the selectable
        // gets the set in one call.
        ColorBlock colors = selectable->Colors();
        ApplyColorProperties(skin, _colorProperties, colors);
        selectable->SetColors(colors);
    }

    auto* extension = Sibling<SelectableGraphicExtension>();
    if (!extension || _extensionColorProperties.isEmpty()) return;
    QList<TargetGraphicGroup*> groups = extension->TargetGraphicGroups();
    for (auto* group : std::as_const(_extensionColorProperties)) {
        ApplyColorProperties(skin, group->Properties, group->Colors);
        // Removing the equal group first keeps repeated runs from piling up entries; of two groups
        // for one graphic the later stays.
        groups.removeIf([group](const TargetGraphicGroup* other) { return *other == *group; });
        groups.append(group);
    }
    extension->SetTargetGraphicGroups(groups);
}

}  // namespace kavrel
