/*
 * Lists the tile materials under their own names and hands out copies, so that callers can change
 * what they get without altering a preset.
 */
#include "modes/tiling/surface/TileMaterialDatabase.h"

#include <algorithm>

#include "modes/tiling/TilingResources.h"
#include "platform/Errors.h"

namespace kavrel::ARTile {

TileMaterialDatabase TileMaterialDatabase::Load(const Resources& resources) {
    TileMaterialDatabase database;
    for (const auto& material : resources.LoadAllMaterials(TilingResources::TileMaterialDB)) {
        database.MaterialPresets.push_back({material->Name, material});
    }
    return database;
}

std::shared_ptr<Material> TileMaterialDatabase::GetPresetOrDefault(const std::optional<QString>& preset) const {
    const QString fallback = QStringLiteral("TILE");
    // Tries the requested name, then the fallback; without a request both rounds look for "TILE".
    // Among presets of the same name the first one loaded wins.
    for (const QString& name : {preset.value_or(fallback), fallback}) {
        const auto found = std::ranges::find(MaterialPresets, name, &MaterialPreset::Preset);
        if (found != MaterialPresets.end()) return found->Material->Copy();
    }
    throw InvalidOperationError("There is no material preset " + fallback);
}

}  // namespace kavrel::ARTile
