#include "app/App.h"

#include <cstdlib>
#include <optional>

#include <QQmlEngine>
#include <QStandardPaths>

#include "app/SceneList.h"
#include "app/SharedInstaller.h"
#include "engine/render/SceneView.h"
#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "engine/render/quick3d/WarmUpHelper.h"
#include "engine/ui/Display.h"
#include "engine/ui/QmlPreloader.h"

namespace kavrel {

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
    SharedInstaller Shared;
    FrameLoop Loop;
};

App::App(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Clock& clock, QQuickItem& screen) {
    settings.LoadSettingsOverrides(phone.Paths);
    _members = std::make_unique<Members>(settings, phone, tracking, clock, screen);
    RegisterScenes(_members->Scenes, _members->Shared);
    _members->Scenes.LoadScene(0);
    _members->Preloader.emplace(_members->Qml,
                                QStringList{"Kavrel.Render", "Kavrel.Catalogue", "Kavrel.Tiling", "Kavrel.Placement",
                                            "Kavrel.Plan", "Kavrel.Measure", "Kavrel.Shell"});
    _members->Shared.DeepLinks.Initialize();
}

App::~App() = default;

void App::StartWarmUpHelpers(const QString& executable) {
    // Beside what Qt keeps of the compiled QML, and where the graphics driver keeps its programs by default.
    _members->Picture.StartWarmUpHelpers(executable, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

const char* const App::WarmUpHelperOption = render::WarmUpHelper::Option;

int App::RunWarmUpHelper(const QStringList& arguments) {
    bool isNumber = false;
    const uint share = arguments.value(0).toUInt(&isNumber);
    if (!isNumber || arguments.size() != 2) return EXIT_FAILURE;
    return render::DrawWarmUpOffscreen(share, arguments[1] == "1");
}

Engine& App::GetEngine() const {
    return _members->Scenes;
}

FrameLoop& App::GetFrameLoop() const {
    return _members->Loop;
}

}  // namespace kavrel
