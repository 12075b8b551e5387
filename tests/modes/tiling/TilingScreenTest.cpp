/*
 * Shows the tiling screen over the tiling views and checks which controls it offers, and in which
 * frame they appear. Controls are found by name, after a step that lets the screen catch up.
 * Several tests use StepPicture to play frames whose picture is not yet whole. In those frames the
 * screen must hold back an offer until the thing it refers to is drawn.
 */
#include <gmock/gmock.h>

#include "catalogue/ui/ItemDirectoryBrowser.h"
#include "core/ar/ARThermalControlManagement.h"
#include "modes/tiling/TilingTest.h"
#include "modes/tiling/ui/ARTileQRScanUI.h"
#include "modes/tiling/ui/ARTileUI.h"
#include "modes/tiling/ui/TileRotationUI.h"
#include "support/Matchers.h"

namespace kavrel::ARTile {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TilingScreen : public TilingTest {
protected:
    TilingScreen() {
        // The screen gets its panels and views before it is presented.
        screen->Init(hub, scanPanel, rotationPanel, views, browser, thermalControl);
        Present(*screen);
    }

    QStringList Controls() {
        // A step comes first so that the screen reflects the latest click or message. The names
        // keep the order of this list, on which ElementsAre relies.
        Step();
        QStringList names{"immersiveButton", "leaveImmersiveButton", "replaceCornerButton", "sessionUpdateIndicator"};
        names.removeIf([this](const QString& name) { return !Find(name); });
        return names;
    }

    ARTileQRScanUI scanPanel;
    TileRotationUI rotationPanel;
    ItemDirectoryBrowser browser;
    ARThermalControlManagement thermalControl{nullptr, nullptr, nullptr};
    // Declared last, so it is destroyed before the panels, browser and thermal control that it was
    // given.
    std::unique_ptr<ARTileUI> screen = ui.Create<ARTileUI>("Kavrel.Tiling", "TilingScreen");
};

TEST_F(TilingScreen, OffersWhatTheViewAtHandCanDo) {
    FinishTasks();
    EXPECT_THAT(Controls(), ElementsAre("immersiveButton"));
    Click("immersiveButton");
    EXPECT_THAT(Controls(), ElementsAre("leaveImmersiveButton"));

    // The right view has no immersive button, and its corner button needs a placed corner.
    Click("rightToggle");
    EXPECT_THAT(Controls(), IsEmpty());
    TapAt(OnFloor(0, 2));
    EXPECT_THAT(Controls(), ElementsAre("replaceCornerButton"));
    // Immersive mode outlasts the visit to the right view, so the way to leave it is offered
    // again.
    Click("leftToggle");
    EXPECT_THAT(Controls(), ElementsAre("leaveImmersiveButton"));
    Click("rightToggle");
    // The button must be back on the screen before it can be clicked.
    Step();
    Click("replaceCornerButton");
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_FALSE(IsShown("Room corner"));

    hub.Publish(KvConnectSessionUpdateInProgressEvent(this, true));
    EXPECT_THAT(Controls(), ElementsAre("sessionUpdateIndicator"));
    hub.Publish(KvConnectSessionUpdateInProgressEvent(this, false));
    EXPECT_THAT(Controls(), IsEmpty());
}

TEST_F(TilingScreen, ANewTileCanBeTurnedFromTheFrameThatFirstDrawsIt) {
    TapOutSquare();
    LookAt(OnFloor(0.5F, 1.5F));
    // Hidden on purpose: the catalogue button must return together with the new tiles and not
    // before.
    screen->Hide();
    Apply(Tiling("7"));
    // What the frame draws: the badge that offers to turn the tiles, and the screen.
    const auto frame = [&](bool pictureWhole) {
        // Notes which of the two items exist at the moment the frame is drawn, not after the step.
        QStringList drawn;
        StepPicture(pictureWhole, [&] {
            for (const char* name : {"reticleIcon", "catalogueButton"}) {
                if (Find(name)) drawn << name;
            }
        });
        return drawn;
    };
    // The new tiles take the picture a few frames to get ready; a tap on them meanwhile turns nothing.
    for (const auto phase : {PointerEvent::Phase::Pressed, PointerEvent::Phase::Released}) {
        // Press and release go into separate frames and make up one full tap at the centre, where
        // the reticle already points at the tiles.
        engine.GetInput().Post({phase, engine.ScreenCenter(), clock.Now()});
        EXPECT_THAT(frame(false), IsEmpty());
    }
    EXPECT_THAT(frame(false), IsEmpty());
    EXPECT_EQ(rotateRequests, 0);
    // The badge and the screen must arrive together in the first whole picture.
    EXPECT_THAT(frame(true), ElementsAre("reticleIcon", "catalogueButton"));
}

TEST_F(TilingScreen, AnOfferToRemoveAPointComesInTheFrameThatFirstDrawsItsMarker) {
    LookAt(OnFloor(0, 1));
    ASSERT_FALSE(Find("reticleIcon"));
    // Gives the icon's name as drawn in that frame, or an empty string without an icon.
    const auto badge = [&](bool pictureWhole) {
        QString drawn;
        StepPicture(pictureWhole, [&] {
            if (const QQuickItem* icon = Find("reticleIcon")) drawn = icon->property("iconName").toString();
        });
        return drawn;
    };
    // The new point's marker takes the picture a few frames to get ready, and the reticle stands on it meanwhile.
    for (const auto phase : {PointerEvent::Phase::Pressed, PointerEvent::Phase::Released}) {
        // This tap sets the point, and its marker then lies right under the reticle.
        engine.GetInput().Post({phase, engine.ScreenCenter(), clock.Now()});
        EXPECT_EQ(badge(false), "");
    }
    EXPECT_EQ(badge(false), "");
    EXPECT_EQ(badge(true), screen->DeleteIconSprite);
}

TEST_F(TilingScreen, AnOfferToMoveTheCornerComesInTheFrameThatFirstDrawsIt) {
    FinishTasks();
    Click("rightToggle");
    LookAt(OnFloor(0, 2));
    // Tells whether the button to replace the corner exists while the frame is drawn.
    const auto offered = [&](bool pictureWhole) {
        bool drawn = false;
        StepPicture(pictureWhole, [&] { drawn = Find("replaceCornerButton") != nullptr; });
        return drawn;
    };
    for (const auto phase : {PointerEvent::Phase::Pressed, PointerEvent::Phase::Released}) {
        engine.GetInput().Post({phase, engine.ScreenCenter(), clock.Now()});
        EXPECT_FALSE(offered(false));
    }
    EXPECT_FALSE(offered(false));
    // The corner is already in the scene, yet both the button and the placed message wait until it
    // has been drawn.
    ASSERT_TRUE(IsShown("Room corner"));
    EXPECT_EQ(messages.Count<CornerPlacedEvent>(), 0) << "the tooltips wait for it too";
    EXPECT_TRUE(offered(true));
}

TEST_F(TilingScreen, TheIconStandsUprightOnTheReticlesTip) {
    TapAt(OnFloor(0, 2));
    // Rolling the camera by 30 degrees makes the reticle lean on the screen, so an icon that
    // stayed level would fail.
    device.World.CameraPose.Rotation *= AngleAxis(30, Axis::Forward);
    Step();
    const QQuickItem* icon = Find("reticleIcon");
    ASSERT_TRUE(icon);

    // Maps a point on the icon's middle line to the screen. The height is flipped because Qt
    // counts y downwards and the camera counts it upwards.
    const auto onScreen = [&](qreal y) {
        const QPointF point = icon->mapToScene({icon->width() / 2, y});
        return Vec2(point.x(), window.height() - point.y());
    };
    const Vec2 foot = engine.ScreenCenter();
    const Vec2 tip(rig.MainCamera.WorldToScreenPoint(engine.FindObject("Tip")->Position()));
    // The icon's lower edge must meet the tip within 1.5 pixels.
    EXPECT_THAT(onScreen(icon->height()), test::Near(tip, 1.5F));
    // The line from the icon's lower to its upper edge must run the same way as the one from the
    // reticle's foot to its tip. Both are normalised because their lengths differ.
    EXPECT_THAT(Normalized(onScreen(0) - onScreen(icon->height())), test::Near(Normalized(tip - foot), 0.02F));

    LookAt(OnFloor(2, 2));
    EXPECT_FALSE(Find("reticleIcon"));
}

}  // namespace

}  // namespace kavrel::ARTile
