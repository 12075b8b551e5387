#pragma once

#include <QVariantMap>

#include "engine/ui/ColorBlock.h"
#include "shell/skin/SkinManager.h"
#include "shell/widgets/AdditionalToggleColorTarget.h"

namespace kavrel {

/// Colour assignments: the name of a colour member ("pressedColor") to the schema key that it gets.
using ColorProperties = QVariantMap;

/// Writes assignments into either kind of colour set. Blank ones are skipped; a member that the kind lacks is logged.
namespace ColorBlockSchemaApplierHelper {

void ApplyColorProperties(const SkinManager& skin, const ColorProperties& properties, ColorBlock& colors);
void ApplyColorProperties(const SkinManager& skin, const ColorProperties& properties,
                          AdditionalToggleColorTarget& colors);

}  // namespace ColorBlockSchemaApplierHelper

}  // namespace kavrel
