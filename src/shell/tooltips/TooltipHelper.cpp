/*
 * Writes a tooltip's icon and text into its two QML items by property name, so both items must be
 * set before these methods are called.
 */
#include "shell/tooltips/TooltipHelper.h"

#include "shell/skin/GraphicColorSchemaApplier.h"

namespace kavrel {

void TooltipHelper::SetTooltipIcon(const QString& icon, const QString& iconColor) const {
    Icon->setProperty("name", icon);
    Icon->setVisible(!icon.isEmpty());
    // A non-empty colour needs a GraphicColorSchemaApplier somewhere below the icon item.
    if (!iconColor.isEmpty()) Icon->findChild<GraphicColorSchemaApplier*>()->SetColor(iconColor);
}

void TooltipHelper::SetTooltipText(const QString& text, const Localization& localization) const {
    Text->setProperty("text", localization.Translate(text));
}

}  // namespace kavrel
