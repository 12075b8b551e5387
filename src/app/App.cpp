/*
 * Builds the app's long-lived parts in one fixed order and hands out the few that a port needs.
 * The constructor applies the override file, makes the parts, registers the scenes and loads the
 * first, and then starts on the QML preloader and the deep links. The warm-up functions only pass
 * on to the renderer, so that a port need not call it directly.
 */
#include "app/App.h"

#include <optional>

#include <QQmlEngine>

#include "app/SceneList.h"
#include "app/SharedInstaller.h"
#include "engine/render/SceneView.h"
#include "engine/render/Snapshot.h"
#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "engine/ui/Display.h"
#include "engine/ui/QmlPreloader.h"

namespace kavrel {

// Members are made from top to bottom and destroyed from bottom to top, so each may use only those
// above it while it is made. Shared stands below the engine, QML and picture because its
// destructor shuts the scenes down while these must still exist. Loop comes last, as its callback
// uses Picture.
struct App::Members {
    Members(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Clock& clock, QQuickItem& screen)
        : Scenes(clock),
          Surface(Scenes, screen),
          Shared(settings, phone, tracking, Scenes, Ui),
          Loop(Scenes, *screen.window(), [this] { return Picture.Sync(); }) {}

    Engine Scenes;
    QQmlEngine Qml;
    std::optional<QmlPreloader> Preloader;
    Display Surface;
    UiRoot Ui{Qml, Surface};
    SceneView Picture{Scenes, Qml, Surface};
    WarmUpGateByNumber WarmUpGate{Picture.GetWarmUpGate()};
    SharedInstaller Shared;
    FrameLoop Loop;
};

App::App(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Clock& clock, QQuickItem& screen) {
    // Must come before the members are made: SharedInstaller reads the quality level as it is
    // constructed. If this throws, nothing has been built yet.
    settings.LoadSettingsOverrides(phone.Paths);
    _members = std::make_unique<Members>(settings, phone, tracking, clock, screen);
    RegisterScenes(_members->Scenes, _members->Shared);
    // Index 0 is the main menu, the first scene that RegisterScenes adds.
    _members->Scenes.LoadScene(0);
    _members->Preloader.emplace(_members->Qml,
                                QStringList{"Kavrel.Render", "Kavrel.Catalogue", "Kavrel.Tiling", "Kavrel.Placement",
                                            "Kavrel.Plan", "Kavrel.Measure", "Kavrel.Shell"});
    _members->Shared.DeepLinks.Initialize();
}

// Defined here, where Members is complete, since the unique_ptr has to delete it.
App::~App() = default;

WarmUpGateByNumber& App::GetWarmUpGate() const {
    return _members->WarmUpGate;
}

bool App::SmoothsEdges() const {
    return render::Snapshot::SmoothsEdges(_members->Scenes);
}

std::vector<WarmUpShare> App::WarmUpShares(std::size_t helpers) {
    return render::WarmUpShares(helpers);
}

QByteArray App::WarmUpKindsKey() {
    return render::CommonVariantsKey();
}

bool App::DrawWarmUpOffscreen(QQmlEngine& qml, QQuickItem& content, const WarmUpShare& share, bool smoothEdges,
                              const WarmUpShareDrawing& drawing) {
    return render::DrawWarmUpOffscreen(qml, content, share, smoothEdges, drawing);
}

Engine& App::GetEngine() const {
    return _members->Scenes;
}

FrameLoop& App::GetFrameLoop() const {
    return _members->Loop;
}

}  // namespace kavrel
