#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "engine/Resources.h"
#include "engine/graphics/Material.h"

namespace kavrel::ARTile {

struct MaterialPreset {
    /// A template name of the tile renderer.
    QString Preset;
    std::shared_ptr<const kavrel::Material> Material;
};

/// The finishes that tiles come in.
struct TileMaterialDatabase {
    static TileMaterialDatabase Load(const Resources& resources);

    /// A new copy of the preset of exactly that name, else of "TILE". Throws when that is missing too.
    std::shared_ptr<Material> GetPresetOrDefault(const std::optional<QString>& preset) const;

    std::vector<MaterialPreset> MaterialPresets;
};

}  // namespace kavrel::ARTile
