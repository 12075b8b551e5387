/*
 * Drives the camera's QR provider and the deep-link service with simulated frames and time, and
 * checks which events reach the hub. QrScanning puts a picture of a code before the camera, runs
 * engine frames and waits until no task is left, so an assertion after Scan sees settled results.
 * DeepLinks records scene openings and link arrivals in one list, which makes their order
 * testable.
 */
#include <optional>

#include <QCoreApplication>
#include <QThreadPool>

#include <gmock/gmock.h>

#include "core/events/messages/Messages.h"
#include "core/qr/ARQRProvider.h"
#include "core/qr/DeepLinkService.h"
#include "support/ARTest.h"
#include "support/Await.h"
#include "support/QrPicture.h"

namespace kavrel {
namespace {

const QString TileLink = "https://app.kavrel.example/sku/t:7";
const QString PlanLink = "https://app.kavrel.example/ar?id=42";

class QrScanning : public test::ARTest {
protected:
    QrScanning() { device.CameraImage = test::QrPicture(TileLink); }

    // With zero frames Scan only waits, so no task is still running when the members are
    // destroyed.
    void TearDown() override {
        CloseScene();
        Scan(0);
    }

    /// Runs frames, and waits for what they started.
    void Scan(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(Seconds::zero());
        ASSERT_TRUE(test::WaitUntil([] { return RunningTaskCount() == 0; }));
    }

    // Tests change this after the provider is built and expect the next frame to follow. It is
    // declared before the provider and so outlives it.
    ARQRProvider::Settings settings;
    std::optional<ARQRProvider> provider{std::in_place, rig.CameraManager, settings, hub};
    const std::vector<NewQRCodeFoundEvent>& found = messages.Collect<NewQRCodeFoundEvent>();
};

TEST_F(QrScanning, ReadsOneFrameAtATimeWhileEnabled) {
    Scan();
    EXPECT_TRUE(found.empty());

    provider->SetImageProcessingEnabled(true);
    // No wait separates the five frames, so the later ones meet a picture still being read and
    // start nothing: one event, not five.
    Scan(5);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Content, TileLink);
    Scan();
    EXPECT_EQ(found.size(), 2U);

    provider->SetImageProcessingEnabled(false);
    provider->SetImageProcessingEnabled(false);
    Scan();
    EXPECT_EQ(found.size(), 2U);
    // As many messages as calls of SetImageProcessingEnabled, the repeated switching off included.
    EXPECT_EQ(messages.Count<QRCodeScanningStateChanged>(), 3);
}

TEST_F(QrScanning, GoesOnAfterAMissingImageOrAFailedConversion) {
    provider->SetImageProcessingEnabled(true);
    const QImage code = std::exchange(device.CameraImage, {});
    Scan();
    device.CameraImage = code;
    settings.TextureScaleFactor = 0;
    Scan();
    // Neither failure may leave the provider busy, or the last Scan would find nothing.
    EXPECT_TRUE(found.empty());
    settings.TextureScaleFactor = 0.5F;
    Scan();
    EXPECT_EQ(found.size(), 1U);
}

TEST_F(QrScanning, AProviderThatGoesMidFramePublishesNothing) {
    // Once during the conversion, and once during the decoding that follows it.
    for (const bool converted : {false, true}) {
        provider.emplace(rig.CameraManager, settings, hub);
        provider->SetImageProcessingEnabled(true);
        engine.RunFrame(Seconds::zero());
        if (converted) {
            // The pool finishes the conversion, and the posted events then let the decoding start
            // from this thread. The one running task checked below is therefore the second stage.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::sendPostedEvents();
            CloseScene();
        }
        ASSERT_EQ(RunningTaskCount(), 1);
        provider.reset();
        // Lets the abandoned task end, so an event it published would still be counted below.
        Scan(0);
    }
    EXPECT_TRUE(found.empty());
}

TEST(QRCodeSceneResolver, TakesTheFirstPrefixFoundAnywhereInTheText) {
    GeneralSettings settings;
    settings.LegacyARPlanQRCodePrefixes = {"old.example/plan"};
    const QRCodeSceneResolver resolver(settings);
    // The plan link stands first in the text, yet the tile prefix wins: the order of the prefixes
    // decides, not their position.
    EXPECT_EQ(resolver.ResolveScene(PlanLink + "&from=" + TileLink), "AR Tiling");
    EXPECT_EQ(resolver.ResolveScene(PlanLink), "AR Plan");
    EXPECT_EQ(resolver.ResolveScene("see old.example/plan/3"), "AR Plan");
    EXPECT_EQ(resolver.ResolveScene(TileLink.toUpper()), "");
}

class DeepLinks : public test::ARTest {
protected:
    DeepLinks() {
        for (const char* name : {"AR Tiling", "AR Plan"}) {
            engine.RegisterScene(name, [this](Scene& opened) {
                seen.append(opened.Name());
                return nullptr;
            });
        }
        hub.Subscribe<ExternalQrCodeDataReceivedEvent>([this](const auto& message) { seen.append(message.Content); });
    }

    QStringList seen;
    GeneralSettings settings;
    AppLifecycle lifecycle;
    DeepLinkService service{hub, QRCodeSceneResolver(settings), engine, lifecycle};
};

TEST_F(DeepLinks, OpenTheirSceneOnceAndArriveASecondLater) {
    lifecycle.LaunchLink = TileLink;
    service.Initialize();
    Advance(Seconds(0.9));
    EXPECT_EQ(seen, QStringList{"AR Tiling"});

    lifecycle.LinkActivated.Raise("https://elsewhere.example/");
    lifecycle.LinkActivated.Raise(TileLink + "8");
    Advance(Seconds(1.1));
    // The first link was due at 1.0 s and the second at 0.9 + 1 = 1.9 s, both before the 2.0 s
    // reached here. The foreign link leaves no trace, and the second tile link does not open its
    // scene again.
    EXPECT_EQ(seen, (QStringList{"AR Tiling", TileLink, TileLink + "8"}));
}

TEST_F(DeepLinks, NeverArriveBeforeTheirScene) {
    service.Initialize();
    lifecycle.LinkActivated.Raise(PlanLink);
    // One frame far longer than the delay makes scene and link due together, and the scene must
    // still come first.
    engine.RunFrame(Seconds(30));
    Step();
    EXPECT_EQ(seen, (QStringList{"AR Plan", PlanLink}));
}

}  // namespace
}  // namespace kavrel
