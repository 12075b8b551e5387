/*
 * Looks up templates and materials by path and builds objects from the templates; a missing path
 * throws, while a folder without matches gives an empty list.
 */
#include "engine/Resources.h"

#include "engine/Scene.h"
#include "platform/Errors.h"

namespace kavrel {
namespace {

template <class T>
const T& Require(const std::map<QString, T>& resources, const QString& path) {
    const auto found = resources.find(path);
    if (found == resources.end()) throw InvalidOperationError("There is no resource " + path);
    return found->second;
}

}  // namespace

SceneObject& Resources::Instantiate(const QString& path) const {
    const Template& build = Require(_templates, path);
    // The last part of the path becomes the name: `a/b/Card` gives `Card`.
    SceneObject& object = _scene.CreateObject(path.section('/', -1));
    // Inactive while it is built, so its components get `OnEnable` only when the object is
    // complete.
    object.SetActive(false);
    build(object);
    object.SetActive(true);
    return object;
}

std::shared_ptr<Material> Resources::LoadMaterial(const QString& path) const {
    return Require(_materials, path);
}

std::vector<std::shared_ptr<Material>> Resources::LoadAllMaterials(const QString& folder) const {
    std::vector<std::shared_ptr<Material>> found;
    for (const auto& [path, material] : _materials) {
        if (path.startsWith(folder)) found.push_back(material);
    }
    return found;
}

}  // namespace kavrel
