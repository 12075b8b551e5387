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
        screen.reset(qobject_cast<ARPlan::ARPlanLoadingUI*>(component.create()));
        ASSERT_TRUE(screen) << component.errorString().toStdString();
        screen->Init(hub, engine);
        Present(*screen);
    }

    std::unique_ptr<ARPlan::ARPlanLoadingUI> screen;
};

TEST_F(LoadingNotice, TheRoomIsSaidToBeReadyOnlyOnceThePictureShowsItWhole) {
    hub.Publish(ARPlan::NewARPlanProjectDownloadedEvent(this, {}));
    Step();
    ASSERT_TRUE(Find("buildingPanel"));

    // The room is built, but the picture still gets it ready.
    engine.PictureIsComplete = false;
    hub.Publish(PreparationCompleteEvent(this));
    Step(5);
    EXPECT_FALSE(Find("noticePanel"));
    EXPECT_TRUE(Find("buildingPanel"));

    engine.PictureIsComplete = true;
    Step();
    EXPECT_TRUE(Find("noticePanel"));
    Advance(ARPlan::ARPlanLoadingUI::CompletionDuration + Seconds(0.1));
    EXPECT_FALSE(Find("noticePanel"));
}

}  // namespace
}  // namespace kavrel::test
