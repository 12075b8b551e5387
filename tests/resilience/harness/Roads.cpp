/*
 * Holds the ways into the work modes that tests share: a table of downloads, each with the action
 * that starts it, and a walk through the measuring mode. The actions only set things off and run
 * frames, so a caller has to wait for the download itself.
 */
#include "resilience/harness/Roads.h"

#include "core/SceneNames.h"

namespace kavrel::test {
namespace {

void FollowLink(SteppedApp& app, const QString& link) {
    app.Phone.System.ActivateLink(link);
    app.Step(Seconds(1));
}

// The backend goes unused, but the signature has to fit `DownloadRoad::Start`.
void PickVanityUnit(SteppedApp& app, Backend& /*backend*/) {
    // It has a texture, and a tap that is an object of its own.
    constexpr std::size_t VanityUnit = 1;
    app.Click("catalogueButton");
    app.Perform(app.Fingers.Tap(app.Aim("cell", VanityUnit)));
}

}  // namespace

std::vector<DownloadRoad> DownloadRoads() {
    return {
        {"Tile",
         SceneNames::Tiling,
         [](SteppedApp& app, Backend& backend) { FollowLink(app, backend.Services.TileLink()); },
         {"/GetBasketObjectInfo", "/api/tileid/", "/api/info/", "-diffuse", "-normal", "-reflection"}},
        {"SanitaryObject",
         "AR Placement",
         PickVanityUnit,
         {"/item/", "/geometry/", "/material/", "/texture/", "/" + QByteArray("2006").toBase64()}},
        {"Project",
         SceneNames::Plan,
         [](SteppedApp& app, Backend& backend) { FollowLink(app, backend.Services.ProjectLink()); },
         {"/GetProjectARData", "/room.json", "/plan.jpg", "/scene.glb"}},
    };
}

void MeasureARoom(SteppedApp& app) {
    app.Open("AR Measure");
    app.ScanRoom();
    app.Pass(Seconds(5));
    // Looking at a corner brings it to the middle of the window, where the tap lands. The corners
    // form a right angle, with sides of 1 and 1.5.
    for (const Vec3 corner : {Vec3(1, 0, 1.5F), Vec3(1, 0, 2.5F), Vec3(2.5F, 0, 2.5F)}) {
        app.Phone.Body.LookAt(corner);
        app.Pass(Seconds(1));
        app.Perform(app.Fingers.Tap(QRectF({}, app.Window.size()).center()));
    }
}

}  // namespace kavrel::test
