/*
 * Loads the preset materials once, in the constructor, and from then on answers from that map. A
 * material added to the resources later is not seen.
 */
#include "modes/placement/building/MaterialProvider.h"

#include "core/logging/KvLog.h"
#include "platform/Errors.h"

namespace kavrel::ARPlace {

MaterialProvider::MaterialProvider(const Resources& resources) {
    for (const auto& material : resources.LoadAllMaterials(Folder)) {
        // `emplace` keeps the first entry when a name is taken, so a duplicate has to be reported
        // here or it would vanish unnoticed.
        if (!_materials.emplace(material->Name, material).second) {
            throw InvalidOperationError("Two preset materials are named " + material->Name + ".");
        }
    }
}

bool MaterialProvider::HasMaterial(const QString& preset) const {
    if (_materials.contains(preset)) return true;
    KvLog::LogTrace("MaterialProvider", "HasMaterial", "No preset material preset available for " + preset);
    return false;
}

std::shared_ptr<Material> MaterialProvider::GetMaterial(const QString& preset) const {
    const auto found = _materials.find(preset);
    if (found == _materials.end()) throw InvalidOperationError("There is no preset material " + preset + ".");
    // Callers recolour and texture what they get, which must not reach the stored preset.
    return found->second->Copy();
}

}  // namespace kavrel::ARPlace
