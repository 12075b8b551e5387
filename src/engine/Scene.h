#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/graphics/RenderSettings.h"
#include "platform/Signal.h"

namespace kavrel {

/// Fills a new scene, and returns the services that live as long as it does (or null).
using SceneInstaller = std::function<std::shared_ptr<void>(Scene&)>;

/// The usual installer: it builds a `T` from the scene and `dependencies`, which must outlive the engine's scenes.
template <class T, class... Dependencies>
SceneInstaller InstallerOf(Dependencies&... dependencies) {
    return [&dependencies...](Scene& scene) { return std::make_shared<T>(scene, dependencies...); };
}

/// A set of objects and the services around them, opened and closed together by the `Engine`.
///
/// It closes in this order: `Closing` is raised and its screens are hidden; every component is disabled and told
/// `OnDestroy`; the installer's services are destroyed; the objects are freed.
class Scene : public Referable {
public:
    Scene(Engine& engine, QString name);
    ~Scene();

    const QString& Name() const { return _name; }
    Engine& GetEngine() const { return _engine; }
    Resources& GetResources() { return _resources; }

    /// A new, active root object at the origin.
    SceneObject& CreateObject(QString name);
    std::vector<SceneObject*> Roots() const;

    /// Runs `installer`, keeps what it returns and raises `Started`.
    void Install(const SceneInstaller& installer);
    bool HasStarted() const { return _started; }

    /// Only those of the active scene are used.
    RenderSettings Lighting;

    Signal<> Started;
    Signal<> Closing;

private:
    friend class SceneObject;

    void DestroyNow(SceneObject& root);

    Engine& _engine;
    QString _name;
    Resources _resources{*this};
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::shared_ptr<void> _services;
    bool _started = false;
};

}  // namespace kavrel
