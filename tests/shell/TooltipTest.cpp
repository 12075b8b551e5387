/*
 * Tests which hints appear and vanish as messages pass over the bus, first with rules written in
 * the tests, then with the rules of the scenes. Rules are parsed or loaded and handed to a new
 * controller; after a message is published, the visible hints are read. The controller reacts
 * within Publish, so no frame is stepped in between, and only timeouts need the clock. The
 * comparisons count on new hints being added at the end.
 */
#include <QDir>

#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"
#include "shell/ShellTest.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tooltips : public ShellTest {
protected:
    /// `@` stands for the namespace of the messages.
    void Start(QByteArray rules, const QLocale& locale = QLocale::c()) {
        rules.replace("@", "com.kavrel.merovan.Services.EventBus.Messages.");
        StartWith(ParseTooltips(Json::parse(rules.toStdString())), locale);
    }

    void StartWith(const std::vector<Tooltip>& rules, const QLocale& locale = QLocale::c()) {
        localization.emplace(locale);
        // A second call replaces the controller and its hints, so ExpectHint starts from the
        // scene's opening state each time.
        controller = ui.Create<TooltipController>("Kavrel.Shell", "TooltipLayer");
        controller->Init(messages.Proxy, clock, *localization, rules);
        Present(*controller);
    }

    QStringList Shown() const {
        QStringList texts;
        // Children come in the order they were added, which ElementsAre relies on. isVisible also
        // takes the parents into account, so a hidden container yields an empty list.
        for (QQuickItem* child : controller->TooltipParent->childItems()) {
            const auto* tooltip = qobject_cast<TooltipHelper*>(child);
            if (tooltip && tooltip->isVisible()) texts << tooltip->Text->property("text").toString();
        }
        return texts;
    }

    template <class TMessage, class... Content>
    QStringList After(Content... content) {
        hub.Publish(TMessage(this, content...));
        return Shown();
    }

    /// With the rules of `scene`, `TShow` brings up a hint that was not there, and `THide`, if given, takes it away.
    template <class TShow, class... THide>
    void ExpectHint(const QString& scene) {
        SCOPED_TRACE(TShow::TypeName);
        StartWith(LoadTooltips(scene));
        const qsizetype before = Shown().size();
        const QStringList shown = After<TShow>();
        // Guards the index below. With one hint before and two after, shown[1] is the new one.
        ASSERT_GT(shown.size(), before);
        // The spelled-out vector type lets an empty THide compile, and the loop then does nothing.
        for (const QStringList& left : std::vector<QStringList>{After<THide>()...}) {
            EXPECT_THAT(left, testing::Not(testing::Contains(shown[before])));
        }
    }

    // Declared before the controller, which is given it in Init, so that it is destroyed after the
    // controller.
    std::optional<Localization> localization;
    std::unique_ptr<TooltipController> controller;
};

TEST_F(Tooltips, ListedMessagesShowAndHideEachRuleAtMostOnceAtATime) {
    Start(R"([
        {"Text": "start", "ShowEvents": ["@Tooltips.HideTileTooltipEvent", " ", "No.Such.Message"]},
        {"Text": "once", "TooltipCondition": "Event", "ShowOnce": true,
         "ShowEvents": ["@Tooltips.ShowTileTooltipEvent"], "HideEvents": ["@Tooltips.HideTileTooltipEvent"]},
        {"Text": "always", "TooltipCondition": "Event",
         "ShowEvents": ["@Tooltips.ShowTileTooltipEvent"], "HideEvents": ["@Tooltips.HideTileTooltipEvent"]}])");

    // No rule lists this message, so the opening state is seen: a rule without a condition is up
    // at once, and its blank and unknown names raise no complaint.
    EXPECT_THAT(After<ShowCornerTooltipEvent>(), ElementsAre("start"));
    After<ShowTileTooltipEvent>();
    EXPECT_THAT(After<ShowTileTooltipEvent>(), ElementsAre("start", "once", "always"));
    // The hint "start" goes too: for a rule that is up from the beginning, a message in ShowEvents
    // takes it away. Afterwards "once" is spent, and only "always" returns.
    EXPECT_THAT(After<HideTileTooltipEvent>(), IsEmpty());
    EXPECT_THAT(After<ShowTileTooltipEvent>(), ElementsAre("always"));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Tooltips, PayloadsDecideBooleanAndIntRules) {
    Start(R"([
        {"Text": "idle", "TooltipCondition": "Event", "EventTypeValue": "Boolean", "InvertCondition": true,
         "ShowEvents": ["@RotationModeStateChanged", "@DownloadCancelledEvent"], "HideEvents": ["@DownloadErrorEvent"]},
        {"Text": "right", "TooltipCondition": "Event", "EventTypeValue": "Int", "EnableValueInt": 1,
         "ShowEvents": ["@ARModeSwitchEvent"]},
        {"Text": "not right", "TooltipCondition": "Event", "EventTypeValue": "Int", "EnableValueInt": 1,
         "InvertCondition": true, "HideEvents": ["@ARModeSwitchEvent"]}])");

    // The inverted rule shows on false and hides on true, though the message stands in ShowEvents
    // both times.
    EXPECT_THAT(After<RotationModeStateChanged>(false), ElementsAre("idle"));
    EXPECT_THAT(After<RotationModeStateChanged>(true), IsEmpty());
    // Without a payload the lists decide, and nothing is inverted.
    EXPECT_THAT(After<DownloadCancelledEvent>(), ElementsAre("idle"));
    EXPECT_THAT(After<DownloadErrorEvent>(), IsEmpty());
    EXPECT_THAT(After<ARModeSwitchEvent>(ARToggleMode::Right), ElementsAre("right"));
    // The payload outranks the list: "not right" names this message under HideEvents, yet appears
    // when Left fails to match 1.
    EXPECT_THAT(After<ARModeSwitchEvent>(ARToggleMode::Left), ElementsAre("not right"));
}

TEST_F(Tooltips, OnlyItsTimerHidesATimeoutRule) {
    Start(R"([{"Text": "brief", "TooltipCondition": "Timeout", "Timeout": 3,
               "ShowEvents": ["@DownloadErrorEvent"], "HideEvents": ["@DownloadCancelledEvent"]}])");

    EXPECT_THAT(After<DownloadCancelledEvent>(), IsEmpty());
    After<DownloadErrorEvent>();
    Advance(Seconds(2.9));
    // A hide message is ignored while the timer runs; 2.9 + 0.2 = 3.1 seconds then passes the
    // timeout of 3.
    EXPECT_THAT(After<DownloadCancelledEvent>(), ElementsAre("brief"));
    Advance(Seconds(0.2));
    EXPECT_THAT(Shown(), IsEmpty());

    // Neither the timer nor the tap may reach a controller that has gone.
    After<DownloadErrorEvent>();
    controller.reset();
    // Surviving these calls is the whole check, as no controller is left to read hints from.
    hub.Publish(DownloadErrorEvent(this));
    Advance(Seconds(3.1));
}

TEST_F(Tooltips, HidingTheContainerRemovesOnlyThoseThatAskForIt) {
    Start(R"([{"Text": "goes", "HideOnDisable": true}, {"Text": "stays"}, {"Text": "too", "HideOnDisable": true}])");
    EXPECT_THAT(Shown(), ElementsAre("goes", "stays", "too"));

    controller->setVisible(false);
    // Made visible again before reading, since children of a hidden item do not count as visible.
    // The two marked hints have to stay away, not just be hidden along with the container.
    controller->setVisible(true);
    EXPECT_THAT(Shown(), ElementsAre("stays"));
}

TEST_F(Tooltips, EveryTooltipMessageDrivesARuleOfItsScene) {
    ExpectHint<ShowKavrelConnectCameraTooltipsEvent>("menu");
    ExpectHint<ShowTileTooltipEvent, HideTileTooltipEvent>("tiling");
    ExpectHint<ShowCornerTooltipEvent, HideCornerTooltipEvent>("tiling");
    ExpectHint<ShowEnvironmentMappingTooltipEvent, HideOneToOneModeTooltipEvent>("plan");
    ExpectHint<ShowOneToOneModeTooltipEvent, HideOneToOneModeTooltipEvent>("plan");
    {
        // The plan view's, while it looks for the print.
        using PrintSoughtEvent = Message<"ARPlan.PrintSoughtEvent", bool>;
        // ExpectHint publishes without a payload, so this message, which carries a bool, is
        // checked by hand. The rules know messages by name, so a type declared here is enough.
        StartWith(LoadTooltips("plan"));
        const qsizetype before = Shown().size();
        const QStringList shown = After<PrintSoughtEvent>(true);
        ASSERT_GT(shown.size(), before);
        EXPECT_THAT(After<PrintSoughtEvent>(false), testing::Not(testing::Contains(shown[before])));
        // The hint is already gone, and this message must not bring it back.
        EXPECT_THAT(After<HideOneToOneModeTooltipEvent>(), testing::Not(testing::Contains(shown[before])));
    }
    ExpectHint<ShowSegmentAndApertureSelectionTooltipsEvent, HideApertureModeTooltipsEvent>("measure");
    ExpectHint<ShowSetApertureMountingHeightTooltipEvent, HideApertureModeTooltipsEvent>("measure");
    ExpectHint<ShowSetApertureWidthTooltipEvent, HideApertureModeTooltipsEvent>("measure");
    ExpectHint<ShowSetApertureHeightTooltipEvent, HideApertureModeTooltipsEvent>("measure");
}

TEST_F(Tooltips, EverySceneHasItsHintsInGermanWithTheirIcons) {
    const QFileInfoList files = QDir(":/assets/tooltips").entryInfoList();
    // Without files the loop below would pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    Start(R"([{"Text": "no term"}])", QLocale("de"));
    // A text without a translation is shown as it is, so in the loop a text that differs from its
    // rule's must have been translated.
    EXPECT_THAT(Shown(), ElementsAre("no term"));
    const auto* hint = controller->TooltipParent->findChild<TooltipHelper*>();
    EXPECT_FALSE(hint->Icon->isVisible());

    for (const QFileInfo& file : files) {
        for (const Tooltip& rule : LoadTooltips(file.baseName())) {
            hint->SetTooltipText(rule.Text, *localization);
            hint->SetTooltipIcon(rule.Icon, rule.IconColor);
            EXPECT_NE(Shown().front(), rule.Text);
            EXPECT_EQ(hint->Icon->isVisible(), !rule.Icon.isEmpty());
            if (!rule.IconColor.isEmpty()) EXPECT_EQ(hint->Icon->property("color"), skin.GetColor(rule.IconColor));
        }
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace kavrel::test
