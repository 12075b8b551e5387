#pragma once

#include <functional>

#include "core/cache/TemporaryStorageCache.h"
#include "modes/plan/loading/ARPlanQRUtil.h"
#include "modes/plan/loading/ARPlanReceiver.h"
#include "modes/plan/views/ViewManager.h"
#include "support/ARTest.h"
#include "support/FakeHttpClient.h"
#include "support/FakeReachability.h"
#include "support/TempPaths.h"

namespace kavrel::test {

/// The plan mode without its screens, and a platform that offers the projects "1" and "2".
///
/// Each is a room of 4 by 3 by 2.5 metres. In the scene it spans x from 0 to 4 and z from 0 to 3, and has the walls
/// "North" (z = 3), "South" and "West" (x = 0), a "Ceiling", and a "Floor 1" or "Floor 2".
class PlanTest : public ARTest {
protected:
    PlanTest();
    void TearDown() override;

    /// The address of one of a project's documents: "info", "room", "image" or "scene".
    static QString Address(const QString& document, const QString& id = "1") {
        return "http://p/" + document + '/' + id;
    }
    /// Serves the project afresh, with `info` and `room` merged into its two JSON documents.
    void Offer(const QString& id, const Json& info = Json::object(), const Json& room = Json::object());
    void Request(const QString& id) { hub.Publish(ExternalQrCodeDataReceivedEvent(this, "https://plans/" + id)); }
    /// Requests the project, and runs frames until all that it set off has ended.
    void Open(const QString& id);
    void RunUntil(const std::function<bool()>& condition);
    void Settle();
    /// The number of objects of that name, hidden ones included.
    int CountObjects(const QString& name) const;
    /// The box around the first active object of that name, in real metres.
    Bounds Box(const QString& name) const;

    TempPaths paths;
    TemporaryStorageCache cache{paths};
    FakeReachability network;
    FakeHttpClient http;
    OnlineServices statistics{paths};
    AppLifecycle lifecycle;
    GeneralSettings general{.ARPlanQRCodePrefix = "plans"};
    ARPlan::ARProjectDataLoader::Settings loaderSettings{Address("info", "{0}"), Address("preview", "{0}"), 32};
    ARPlan::KavrelARImageAnchor::Settings anchorSettings{.ReferenceImageName = "Print", .IsPrespawnedObject = true};
    ARPlan::ARProjectDataLoader::Services services{hub, http, cache, network, clock, paths, general, loaderSettings};

    ARPlan::KavrelARImageAnchor imageAnchor{rig.TrackedImageManager, anchorSettings};
    ARPlan::KavrelARVirtualPlaneAnchor planeAnchor{hub, rig.AnchorManager, rig.PlaneManager};
    ARPlan::ARPlanQRUtil qrUtil{general};
    ARPlan::ARPlanProjectDownloader downloader{services, qrUtil};
    ARPlan::ARPlanReceiver receiver{downloader, qrUtil, hub, statistics};
};

}  // namespace kavrel::test
