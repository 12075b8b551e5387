#include <cstdlib>
#include <string_view>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include "CommandLine.h"
#include "DemoSetup.h"
#include "Heap.h"
#include "app/App.h"
#include "engine/ui/Fonts.h"
#include "platform/BuildInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "simulator/script/ScriptRunner.h"
#include "warmup/OffscreenHelper.h"
#include "warmup/WarmUpHelpers.h"
#include "warmup/WindowGraphics.h"

namespace kavrel {
namespace {

using namespace simulator;

Task<> PlayAndExit(ScriptRunner* runner, Script script) {
    try {
        co_await runner->Run(std::move(script));
        QCoreApplication::exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

int Run(const CommandLine& options, WindowGraphics& graphics) {
    std::optional<Script> script;
    if (options.ScriptFile) script = Script::Parse(*options.ScriptFile, Files::Read(*options.ScriptFile));

    Clock clock;
    SimulatedPhone phone(options.RoomFile ? Room::Load(*options.RoomFile) : Room::Default(), options.ScreenSize,
                         options.Paths, clock);
    phone.World.PrepareFaces();
    phone.System.Online = !options.Offline;
    phone.System.Lifecycle.LaunchLink = options.Link;
    phone.LinkOpener.LogOnly = script.has_value();
    SimulatorWindow window(phone);

    AppSettings settings(DemoSetup::SettingsAsset());
    std::unique_ptr<demo::DemoServices> services;
    if (options.Demo) {
        services = DemoSetup::Start(settings, options.Paths);
        DemoSetup::HandOutPrints(*services, phone.World, window.Pictures());
    }

    // Declared before the app, whose end unwinds a script that is still playing.
    std::optional<ScriptRunner> runner;
    App app(settings, phone.Interfaces, phone.Tracking, clock, window.PhoneScreen());
    const WarmUpHelpers warmUpHelpers(
        app.GetWarmUpGate(), clock,
        {.Executable = QCoreApplication::applicationFilePath(),
         // Beside what Qt keeps of the compiled QML.
         .Folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
         .SmoothEdges = app.SmoothsEdges(),
         .ViewSize = (QSizeF(phone.Body.ScreenSize) * window.Window().devicePixelRatio()).toSize(),
         .Cores = QThread::idealThreadCount(),
         .Driver = GraphicsDriver::OfThisMachine(QProcessEnvironment::systemEnvironment(), graphics.DriverName())});
    const Connection walking =
        app.GetFrameLoop().FrameEnded.Connect([&](const FrameTiming&) { window.Legs().Advance(clock.DeltaTime()); });
    if (script) {
        runner.emplace(phone, window, app.GetEngine(), app.GetFrameLoop());
        Spawn(PlayAndExit(&*runner, std::move(*script)));
    }
    graphics.HandTo(window.Window());
    window.Window().show();
    window.Window().requestActivate();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace kavrel

int main(int argc, char** argv) {
    using namespace kavrel;

    qputenv("QSG_RENDER_LOOP", "basic");
    // Without this, Qt sends the log to the system's journal when there is no terminal.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QCoreApplication::setApplicationName("kavrel-ar");
    QCoreApplication::setApplicationVersion(KAVREL_VERSION);
    // Internal: the app starts itself so as to draw its 3D warm-up off screen (see docs/performance.md, "First
    // frames"). Such a helper keeps the ordinary heap, which gives back what it frees.
    if (argc > 1 && std::string_view(argv[1]) == OffscreenHelper::Option) {
        const QGuiApplication application(argc, argv);
        return OffscreenHelper::Run(QCoreApplication::arguments().mid(2));
    }
    Heap::Prepare();
    try {
        // Read before a window system is needed, so that --help and a slip are answered anywhere.
        const CommandLine options = [&] {
            const QCoreApplication application(argc, argv);
            return CommandLine::Parse(QCoreApplication::arguments());
        }();
        const QGuiApplication application(argc, argv);
        // Outlives the window, which draws with it.
        WindowGraphics graphics;
        Fonts::Install();
        return Run(options, graphics);
    } catch (const std::exception& error) {
        Log::Error(BuildInfo::ProductName() + " cannot start: " + error.what());
        return EXIT_FAILURE;
    }
}
