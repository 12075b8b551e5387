/*
 * Keeps the flat list that owns a scene's objects and carries them from creation to teardown.
 * Parent links live in the objects, so roots and subtrees are found by asking them. Destruction
 * has two steps: Finish ends components and references while the memory is still there, and
 * freeing follows.
 */
#include "engine/Scene.h"

#include <unordered_set>

#include "platform/Log.h"

namespace kavrel {

Scene::Scene(Engine& engine, QString name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() {
    Log::Guarded([this] { Closing.Raise(); });
    const auto finishAll = [this] {
        // By index, since an object made during Finish is appended and may reallocate the vector;
        // it then gets its turn in this same loop.
        for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->Finish();
    };
    finishAll();
    ExpireReferences();
    _services.reset();
    // Once more, for anything that the services made on their way out.
    finishAll();
    while (!_objects.empty()) _objects.pop_back();
}

SceneObject& Scene::CreateObject(QString name) {
    return *_objects.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (!object->Parent()) roots.push_back(object.get());
    }
    return roots;
}

void Scene::Install(const SceneInstaller& installer) {
    _services = installer(*this);
    _started = true;
    Started.Raise();
}

void Scene::DestroyNow(SceneObject& root) {
    for (SceneObject* object : root.Descendants(Inactive::Include)) object->Finish();
    // Again, because `OnDestroy` may have added children.
    const auto doomed = root.Descendants(Inactive::Include);
    // Objects finished above return at once, so this reaches just the newcomers.
    for (SceneObject* object : doomed) object->Finish();

    const std::unordered_set<const SceneObject*> isDoomed(doomed.begin(), doomed.end());
    std::erase_if(_objects, [&](const auto& object) { return isDoomed.contains(object.get()); });
}

}  // namespace kavrel
