/*
 * The key is stored before Apply because ApplySkin reads it there; if the skin is not ready, the
 * key waits for a later Apply.
 */
#include "shell/skin/GraphicColorSchemaApplier.h"

namespace kavrel {

void GraphicColorSchemaApplier::SetColor(const QString& key) {
    _color = key;
    Apply();
    emit colorChanged();
}

void GraphicColorSchemaApplier::ApplySkin(const SkinManager& skin) {
    if (!_color.isEmpty()) Item()->setProperty("color", skin.GetColor(_color));
}

}  // namespace kavrel
