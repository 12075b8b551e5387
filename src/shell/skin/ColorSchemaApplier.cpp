/*
 * Binds an applier to its engine's skin. Apply does nothing without a ready skin, and SkinLoaded
 * repeats it after each completed load.
 */
#include "shell/skin/ColorSchemaApplier.h"

namespace kavrel {

void ColorSchemaApplier::Apply() {
    if (_skin && _skin->SkinReady()) ApplySkin(*_skin);
}

void ColorSchemaApplier::OnCreated() {
    _skin = &SkinManager::Of(*qmlEngine(this));
    connect(_skin, &SkinManager::SkinLoaded, this, &ColorSchemaApplier::Apply);
}

}  // namespace kavrel
