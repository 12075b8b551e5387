/*
 * Runs frames over two kinds of state: the open scenes, which the engine owns, and flat lists of
 * active components, which own nothing. Components enter and leave those lists through `Activate`
 * and `Deactivate` as their state changes, and the passes of `RunFrame` walk them in order of
 * activation. Component destruction and requested scene changes are queued and carried out after
 * the passes.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

template <class T>
void Enlist(std::vector<T*>& list, Component& component) {
    if (auto* match = dynamic_cast<T*>(&component)) list.push_back(match);
}

template <class T>
void Delist(std::vector<T*>& list, Component& component) {
    if (auto* match = dynamic_cast<T*>(&component)) std::erase(list, match);
}

}  // namespace

Engine::Engine(Clock& clock) : _clock(clock), _persistentScene(std::make_unique<Scene>(*this, "Persistent")) {
    _persistentScene->Install([](Scene&) { return nullptr; });
}

Engine::~Engine() {
    Shutdown();
}

void Engine::RegisterScene(QString name, SceneInstaller installer) {
    _registered.push_back({std::move(name), std::move(installer)});
}

void Engine::LoadScene(const QString& name) {
    const auto found = std::ranges::find(_registered, name, &RegisteredScene::Name);
    if (found == _registered.end()) throw ArgumentError("There is no scene named " + name);
    _nextScene = static_cast<int>(found - _registered.begin());
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(_registered)) {
        throw ArgumentError("There is no scene with the build index " + QString::number(buildIndex));
    }
    _nextScene = buildIndex;
}

Scene& Engine::LoadSceneAdditive(QString name, const SceneInstaller& installer) {
    // Listed before it is installed, so `ActiveScene` can already return it while the installer
    // runs; a failed one is closed again.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, std::move(name)));
    try {
        scene.Install(installer);
    } catch (...) {
        CloseScene(scene);
        throw;
    }
    return scene;
}

void Engine::UnloadScene(Scene& scene) {
    // Weak, because an earlier action may have closed the scene already.
    AtEndOfFrame([this, weak = WeakRef(&scene)] {
        if (weak) CloseScene(*weak);
    });
}

void Engine::Shutdown() {
    CloseScenes();
    _persistentScene.reset();
    _deferred.clear();
}

SceneObject* Engine::FindObject(const QString& name) const {
    // The persistent scene is not in this list, so its objects are not found.
    for (const auto& scene : _scenes) {
        for (SceneObject* root : scene->Roots()) {
            for (SceneObject* object : root->Descendants(Inactive::Skip)) {
                if (object->Name == name) return object;
            }
        }
    }
    return nullptr;
}

void Engine::RunFrame(Seconds elapsed, const std::function<void()>& render) {
    _clock.BeginFrame(elapsed);
    _input.Process();
    Log::Guarded([this] { TrackingUpdate.Raise(); });
    _clock.ResumeDue();
    Log::Guarded([this] { Tick.Raise(); });
    ForEachActive(&Component::Update);
    ForEachActive(&Component::LateUpdate);
    Log::Guarded([this] { BeforeRender.Raise(); });
    ForEachActive(&Component::BeforeRender);
    if (render) render();
    _clock.EndFrame();

    RunDeferred();
    // The request is taken out before it is served, because a failed change may set a new one for
    // the next frame.
    if (const auto next = std::exchange(_nextScene, std::nullopt)) ChangeScene(*next);
    // Comes last, since the deferred actions and the scene change leave nulls too.
    std::erase(_active, nullptr);
}

void Engine::Activate(Component& component) {
    _active.push_back(&component);
    std::apply([&](auto&... lists) { (Enlist(lists, component), ...); }, _lists);
}

// Nulls the entry instead of erasing it, because a pass may be walking the list by index. The
// component must be in the list, which `RefreshActive` ensures by calling only on a change.
void Engine::Deactivate(Component& component) {
    *std::ranges::find(_active, &component) = nullptr;
    std::apply([&](auto&... lists) { (Delist(lists, component), ...); }, _lists);
}

void Engine::ForEachActive(void (Component::*call)()) {
    // One that becomes active meanwhile waits for the next pass, so none is called twice.
    for (std::size_t i = 0, count = _active.size(); i < count; ++i) {
        Component* component = _active[i];
        if (!component) continue;
        Log::Guarded([&] {
            // Marked before the call, so a `Start` that throws is not repeated. `Start` may also
            // disable the component, hence the check that follows.
            if (!std::exchange(component->_started, true)) component->Start();
            if (component->_active) (component->*call)();
        });
    }
}

void Engine::RunDeferred() {
    while (!_deferred.empty()) {
        // The queue is swapped out first, since an action may add to it; what it adds runs in the
        // next round of the same frame.
        for (const auto& action : std::exchange(_deferred, {})) Log::Guarded(action);
    }
}

void Engine::CloseScene(const Scene& scene) {
    // Taken off the list first, so that nothing finds a scene that is closing.
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    const std::unique_ptr<Scene> closing = std::move(*place);
    _scenes.erase(place);
}

void Engine::CloseScenes() {
    // The active scene first: it may still want to let go of those it added.
    while (!_scenes.empty()) CloseScene(*_scenes.front());
}

void Engine::ChangeScene(int buildIndex) {
    CloseScenes();
    const RegisteredScene& next = _registered[static_cast<std::size_t>(buildIndex)];
    try {
        LoadSceneAdditive(next.Name, next.Installer);
    } catch (const std::exception& error) {
        Log::Error("The scene " + next.Name + " could not be opened: " + QString::fromUtf8(error.what()));
        // Falls back on the first scene at the end of the next frame. If that one itself failed,
        // asking again could repeat the failure every frame.
        if (buildIndex != 0) _nextScene = 0;
    }
}

}  // namespace kavrel
