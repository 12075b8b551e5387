#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>

namespace kavrel {

class Material;
class Scene;
class SceneObject;

/// The object templates and materials that a scene's code asks for by path. The scene's installer adds them.
/// A path that is not there is an `InvalidOperationError`.
class Resources {
public:
    /// Dresses the new, still inactive object that it is given.
    using Template = std::function<void(SceneObject&)>;

    explicit Resources(Scene& scene) : _scene(scene) {}

    void AddTemplate(const QString& path, Template build) { _templates[path] = std::move(build); }
    void AddMaterial(const QString& path, std::shared_ptr<Material> material) {
        _materials[path] = std::move(material);
    }

    /// A new, active root object at the origin, named after the last segment of `path`.
    SceneObject& Instantiate(const QString& path) const;
    /// The stored material itself: copy it before changing it.
    std::shared_ptr<Material> LoadMaterial(const QString& path) const;
    /// All whose paths start with `folder`.
    std::vector<std::shared_ptr<Material>> LoadAllMaterials(const QString& folder) const;

private:
    Scene& _scene;
    std::map<QString, Template> _templates;
    std::map<QString, std::shared_ptr<Material>> _materials;
};

}  // namespace kavrel
