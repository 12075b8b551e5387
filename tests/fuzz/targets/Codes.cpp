/*
 * Treats the input as the text of a scanned code and follows it as far as the requests it leads
 * to. It is tried as a session first, then as a link to a plan or a tile. The replies are fixed
 * here, and the addresses that were asked for are what gets checked.
 */
#include "core/SceneNames.h"
#include "core/qr/QRCodeSceneResolver.h"
#include "fuzz/targets/PlanServices.h"
#include "fuzz/targets/Replies.h"
#include "fuzz/targets/Targets.h"
#include "modes/plan/loading/ARPlanQRUtil.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "session/service/SessionServiceNetworkAdapter.h"
#include "support/Await.h"

namespace kavrel::test::fuzz {
namespace {

bool FollowSessionCode(const QString& text) {
    const SessionServiceNetworkAdapter::Settings settings;
    const GeneralSettings general;
    // A single piece, so the first request is answered with "1" and any later one with 404.
    Replies http("1");
    SessionServiceNetworkAdapter service(settings, general, http);
    const auto session = service.TryParseSessionQrCode(text);
    const bool exists = session && Await(service.SessionExists(*session));
    if (exists) service.ConnectSessions("joined", *session);
    for (const QString& url : std::as_const(http.RequestedUrls)) RequireUnder(settings.URL(), url);
    return exists;
}

void FollowPlanLink(const QString& text) {
    PlanServices services("{}");
    const auto project = ARPlan::ARPlanQRUtil(services.General).GetProjectId(text);
    if (!project) throw FormatError("The link names no project.");
    Await(ARPlan::ARProjectDataLoader(services.All).GetRemoteProjectInfo(*project));
    // The part before the placeholder is fixed by the settings: "a/{0}/b" gives "a/". Only what
    // comes after it may depend on the text.
    RequireUnder(services.Options.ARProjectMetadataDownloadURL.section("{0}", 0, 0), services.Http.RequestedUrls.at(0));
}

void FollowTileLink(const QString& text) {
    const GeneralSettings general;
    const ARTile::TressolaItemInfoProvider::Settings settings;
    NullCache cache;
    Replies http(R"({"ObjectAvailable": true, "Size": ""})");
    Await(ARTile::TressolaItemInfoProvider(general, settings, cache, http).GetItemInfo(text));
    RequireUnder(settings.ItemInfoProviderEndpoint.section("{0}", 0, 0), http.RequestedUrls.at(0));
}

}  // namespace

void CodeText(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    const GeneralSettings general;
    // False both for a text that is no session code and for a session that does not exist, so
    // either goes on to the scene resolver.
    if (FollowSessionCode(text)) return;
    const QString scene = QRCodeSceneResolver(general).ResolveScene(text);
    if (scene.isEmpty()) throw FormatError("The code is not for this app.");
    // Any scene but Plan is followed as a tile link.
    scene == SceneNames::Plan ? FollowPlanLink(text) : FollowTileLink(text);
}

}  // namespace kavrel::test::fuzz
