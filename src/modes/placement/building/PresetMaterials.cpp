/*
 * Builds the preset materials in code and registers them under `MaterialProvider::Folder`. This
 * has to happen before a `MaterialProvider` is made, since that reads the folder only once.
 */
#include "modes/placement/building/PresetMaterials.h"

#include <utility>

#include "engine/graphics/Shaders.h"
#include "modes/placement/building/MaterialProvider.h"

namespace kavrel::ARPlace {
namespace {

// The base colour is black so that the lamp's colour comes from its emission, which has no effect
// until the keyword is on.
std::shared_ptr<Material> MakeLamp(Color color) {
    auto lamp = Shaders::MakeStandard(Color::Black());
    lamp->SetColor(Shaders::Property::EmissionColor, color);
    lamp->EnableKeyword(Shaders::Keyword::Emission);
    return lamp;
}

}  // namespace

// `MaterialBuilder` refers to some of these names literally, so renaming one means changing it
// there too.
void AddPresetMaterials(Resources& resources) {
    const auto add = [&](const QString& name, std::shared_ptr<Material> material) {
        // `MaterialProvider` finds a material by this name and not by its path.
        material->Name = name;
        resources.AddMaterial(MaterialProvider::Folder + name, std::move(material));
    };
    // These take their colour from the record.
    add("CERAMIC", Shaders::MakeStandard(Color::White(), 0.92F));
    add("CHROME", Shaders::MakeStandard(Color::White(), 0.92F, 1));
    add("TRANSPARENT", Shaders::MakeTransparent(Color::White().WithAlpha(0.3F)));

    // Mirror glass is faintly green.
    add("MIRROR", Shaders::MakeStandard({0.9F, 0.95F, 0.95F}, 1, 1));
    add("MIRROR_SANI", Shaders::MakeStandard({0.88F, 0.93F, 0.94F}, 1, 1));
    add("LIGHT_EMISSIVE", MakeLamp({1, 0.97F, 0.9F}));
}

}  // namespace kavrel::ARPlace
