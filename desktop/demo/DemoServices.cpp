/*
 * Assembles the demo web services: one router holds the routes of all of them, and two servers on
 * different ports pass their requests to it. Each request goes through the traffic record first,
 * which can hold it up or make it fail. The links and printed cards are derived from the same
 * settings and catalogues that the routes were given, so what a card says matches what the
 * services answer.
 */
#include "demo/DemoServices.h"

#include <utility>

#include "demo/http/HttpServer.h"
#include "demo/http/Router.h"
#include "demo/prints/QrCode.h"
#include "demo/rooms/ProjectCatalogue.h"
#include "demo/services/CatalogueService.h"
#include "demo/services/MeasurementUpload.h"
#include "demo/services/ProjectService.h"
#include "demo/services/SessionService.h"
#include "demo/services/TileInformation.h"
#include "demo/services/TileRendererService.h"
#include "demo/tiles/TileCatalogue.h"

namespace kavrel::demo {
namespace {

constexpr float CardWidth = 0.3F;

// Time zero is the moment of this call, not of the first question. The steady clock keeps the age
// from jumping when the system time is changed.
std::function<std::chrono::milliseconds()> Stopwatch() {
    return [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
}

}  // namespace

/// The servers come last: they start when every route is there, and stop before any goes.
struct DemoServices::Parts {
    explicit Parts(Options options) : Settings(std::move(options)) {
        AddCatalogueService(Routes, Settings.TextureKey);
        AddTileInformation(Routes, Settings.TileQrPrefix);
        AddProjectService(Routes, Projects, Settings.PlanQrPrefix);
        AddMeasurementUpload(Routes, Settings.DataFolder + "/uploads");
        AddTileRendererService(Routes, Credential, Settings.TileTextureSide);
        AddSessionService(Routes, Settings.SessionAge ? Settings.SessionAge : Stopwatch());

        // Runs on the servers' threads, for both ports at once. It holds the address of this
        // object, which stays put behind the unique_ptr in DemoServices.
        const auto answer = [this](const Request& request) {
            return Seen.Pass(request, [&] { return Routes.Answer(request); });
        };
        Server = std::make_unique<HttpServer>(Settings.Port, answer);
        // If this port is taken, the exception also destroys the first server, which frees its
        // port again.
        Staging = std::make_unique<HttpServer>(Settings.StagingPort, answer);
    }

    // The order matters: the routes are given the settings, the credential and the projects, so
    // these are declared earlier and outlive them.
    const Options Settings;
    const QString Credential = MakeCredential();
    ProjectCatalogue Projects;
    Router Routes;
    demo::Traffic Seen;
    std::unique_ptr<HttpServer> Server;
    std::unique_ptr<HttpServer> Staging;
};

DemoServices::DemoServices(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

// Healing has to come before the parts are destroyed, because a server's destructor waits for
// running handlers, and a stalled one would keep it waiting.
DemoServices::~DemoServices() {
    _parts->Seen.Heal();  // lets stalled requests go
}

// Asks the server, not the settings, where the port may be 0 for any free one.
int DemoServices::Port() const {
    return _parts->Server->Port();
}

int DemoServices::StagingPort() const {
    return _parts->Staging->Port();
}

QString DemoServices::Origin() const {
    return LoopbackOrigin(Port());
}

const QString& DemoServices::Credential() const {
    return _parts->Credential;
}

Traffic& DemoServices::Traffic() {
    return _parts->Seen;
}

QString DemoServices::TileLink() const {
    return "https://" + _parts->Settings.TileQrPrefix + "/t:" + QString::number(Tiles().front().Id);
}

QString DemoServices::ProjectLink() const {
    return PlanLink(_parts->Settings.PlanQrPrefix, _parts->Projects.Projects().front());
}

QString DemoServices::SessionLink() const {
    return _parts->Settings.SessionQrPrefix + DesktopSessionId;
}

Print DemoServices::TileCard() const {
    return {DrawQrCard(TileLink(), "Tile", Tiles().front().Name().English), CardWidth};
}

Print DemoServices::ProjectCard() const {
    return {DrawQrCard(ProjectLink(), "Project", _parts->Projects.Projects().front().Name), CardWidth};
}

Print DemoServices::SessionCard() const {
    return {DrawQrCard(SessionLink(), "Desktop session", "A new floor every 10 seconds"), CardWidth};
}

// Uses the first project, as ProjectLink does, so the plan and the project card belong together.
// Without a plan the image is null.
Print DemoServices::TablePlan() const {
    const Project& project = _parts->Projects.Projects().front();
    return {_parts->Projects.PlanImage(project.Id).value_or(QImage()), project.PrintWidth};
}

}  // namespace kavrel::demo
