/*
 * Checks that the notice of a finished room appears in the very frame that first draws the room,
 * neither earlier nor later. Published events move the loading screen from building to complete,
 * and each stepped frame says whether its picture is whole.
 */
#include <QQmlComponent>

#include <gtest/gtest.h>

#include "core/events/messages/Messages.h"
#include "modes/plan/PlanMessages.h"
#include "modes/plan/ui/ARPlanLoadingUI.h"
#include "support/ARUiTest.h"

namespace kavrel::test {
namespace {

class LoadingNotice : public ARUiTest {
protected:
    void SetUp() override {
        QQmlComponent component(&qml);
        component.setData(R"(
            import QtQuick
            import Kavrel.Modes
            import Kavrel.Plan
            ARPlanLoadingUI {
                anchors.fill: parent
                downloadingStepPanel: downloading
                errorPanel: error
                reconstructionCompletePanel: complete
                reconstructionStepPanel: building
                ProgressCard { id: downloading; text: "Downloading" }
                WaitingCard { id: building; objectName: "buildingPanel"; text: "Building" }
                NoticeToast { id: complete; text: "Ready" }
                ErrorToast { id: error; text: "Failed" }
            })",
                          QUrl("qrc:/LoadingNotice.qml"));
        // The cast gives null if the QML fails to load or its root is of another type, and the
        // assertion then ends the set-up before Init can use the pointer.
        screen.reset(qobject_cast<ARPlan::ARPlanLoadingUI*>(component.create()));
        ASSERT_TRUE(screen) << component.errorString().toStdString();
        screen->Init(hub, engine);
        Present(*screen);
    }

    std::unique_ptr<ARPlan::ARPlanLoadingUI> screen;
};

TEST_F(LoadingNotice, TheRoomIsSaidToBeReadyInTheFrameThatFirstDrawsItOnItsPrint) {
    hub.Publish(ARPlan::NewARPlanProjectDownloadedEvent(this, {}));
    Step();
    ASSERT_TRUE(Find("buildingPanel"));

    // The room is built, but it stands on its print, which has not been found yet: there is no room to draw, and
    // nothing keeps the user from the screen.
    hub.Publish(PreparationCompleteEvent(this));
    hub.Publish(ARPlan::PrintSoughtEvent(this, true));
    // Even whole pictures bring no notice while the print is sought, and the building panel has to
    // be gone by then.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Draws("noticePanel", true)) << "frame " << frame;
    EXPECT_FALSE(Find("buildingPanel"));

    // Found, and the picture takes a few frames to get the room ready.
    hub.Publish(ARPlan::PrintSoughtEvent(this, false));
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(Draws("noticePanel", false)) << "frame " << frame;
    EXPECT_TRUE(Draws("noticePanel", true));
    // A tenth of a second more than the notice lasts, so that it has surely run out.
    Advance(ARPlan::ARPlanLoadingUI::CompletionDuration + Seconds(0.1));
    EXPECT_FALSE(Find("noticePanel"));
}

TEST_F(LoadingNotice, ARoomAtFullScaleIsSaidToBeReadyInTheFrameThatFirstDrawsIt) {
    hub.Publish(ARPlan::NewARPlanProjectDownloadedEvent(this, {}));
    Step();
    // No print is sought here, so the first whole picture after this event is enough.
    hub.Publish(PreparationCompleteEvent(this));
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(Draws("noticePanel", false)) << "frame " << frame;
    EXPECT_TRUE(Draws("noticePanel", true));
}

}  // namespace
}  // namespace kavrel::test
