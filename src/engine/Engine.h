#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <QSize>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "platform/Clock.h"
#include "platform/Signal.h"

namespace kavrel {

class Camera;
class Collider;
class Light;
class ReflectionProbe;
class Renderer;

/// Owns the scenes and runs their frames. It draws nothing itself, so tests run it without a window.
class Engine {
public:
    explicit Engine(Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Clock& GetClock() const { return _clock; }
    Input& GetInput() { return _input; }

    /// The screen in the pixels that pointer positions use.
    QSize ScreenSize{432, 912};
    /// Half the width and half the height, rounded down to whole pixels.
    Vec2 ScreenCenter() const { return {ScreenSize.width() / 2, ScreenSize.height() / 2}; }

    int QualityLevel = 0;
    int TargetFrameRate = 30;

    // Scenes

    /// Adds a scene to the list; its build index is its place there.
    void RegisterScene(QString name, SceneInstaller installer);
    /// Replaces all scenes but the persistent one, at the end of the frame. The last request of a frame wins. An
    /// unknown scene is an `ArgumentError`; one that fails to install is logged, and the first scene opens instead.
    void LoadScene(const QString& name);
    void LoadScene(int buildIndex);
    /// Opens a scene now, next to those that are open. The first to open is the active scene.
    Scene& LoadSceneAdditive(QString name, const SceneInstaller& installer);
    /// Closes an added scene at the end of the frame.
    void UnloadScene(Scene& scene);
    /// Closes every scene now, the persistent one too. For the end of the run.
    void Shutdown();

    /// Null before the first scene has opened.
    Scene* ActiveScene() const { return _scenes.empty() ? nullptr : _scenes.front().get(); }
    QString ActiveSceneName() const { return _scenes.empty() ? QString() : _scenes.front()->Name(); }
    /// The scene that stays open for the whole run.
    Scene& PersistentScene() const { return *_persistentScene; }
    /// The first active object of that name in the open scenes.
    SceneObject* FindObject(const QString& name) const;

    // Frames

    /// One frame: input, `TrackingUpdate`, due continuations, `Tick`, update, late update, `BeforeRender` and the
    /// components' before-render, `render`, end-of-frame continuations, then destruction and scene changes.
    void RunFrame(Seconds elapsed, const std::function<void()>& render = {});
    /// Runs `action` once, after the current frame's last handler.
    void AtEndOfFrame(std::function<void()> action) { _deferred.push_back(std::move(action)); }

    Signal<> TrackingUpdate;
    Signal<> Tick;
    Signal<> BeforeRender;

    /// The active cameras, colliders, lights, reflection probes or renderers, in the order they became active.
    template <class T>
    const std::vector<T*>& Active() const {
        return std::get<std::vector<T*>>(_lists);
    }
    /// The first active camera, or null.
    Camera* MainCamera() const { return Active<Camera>().empty() ? nullptr : Active<Camera>().front(); }

private:
    friend class Component;

    struct RegisteredScene {
        QString Name;
        SceneInstaller Installer;
    };

    void Activate(Component& component);
    void Deactivate(Component& component);
    void ForEachActive(void (Component::*call)());
    void RunDeferred();
    void CloseScene(const Scene& scene);
    void CloseScenes();
    void ChangeScene(int buildIndex);

    Clock& _clock;
    Input _input;
    /// Null where a component has left since the last frame.
    std::vector<Component*> _active;
    std::tuple<std::vector<Camera*>, std::vector<Collider*>, std::vector<Light*>, std::vector<ReflectionProbe*>,
               std::vector<Renderer*>>
        _lists;
    std::vector<std::function<void()>> _deferred;
    std::vector<RegisteredScene> _registered;
    std::optional<int> _nextScene;
    std::unique_ptr<Scene> _persistentScene;
    std::vector<std::unique_ptr<Scene>> _scenes;
};

}  // namespace kavrel
