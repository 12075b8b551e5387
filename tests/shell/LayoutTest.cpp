/*
 * Tests the layout helpers by loading a QML snippet, changing it through scripts and reading the
 * geometry back. The snippet's root stays in the fixture between calls, so each Eval acts on what
 * the earlier ones left, and later checks within a test build on earlier changes. Sizes that
 * settle over frames or after a delay are read only once the clock has advanced or frames have
 * been stepped and rendered.
 */
#include "platform/BuildInfo.h"
#include "shell/ShellTest.h"
#include "shell/layout/GridSizeAdaptation.h"

namespace kavrel::test {
namespace {

using Layouts = ShellTest;

TEST_F(Layouts, GridCellsAdaptToTheWidth) {
    Load(R"(
        Flow {
            id: grid; Layout.minimumWidth: 30; Layout.preferredWidth: 60
            GridSizeAdaptation {
                id: cells; minimumCellWidth: 100; maximumCellWidth: 150
                autoCalculateAspect: true; cellSize: Qt.size(10, 20)
            }
        })");
    struct Case {
        const char* Change;
        qreal Width;
    };
    // The changes add up. With spacing 10, paddings 4 and 6 and width 260, the inner width is 250,
    // so two columns get (250 - 10) / 2 = 120. Four would get (250 - 30) / 4 = 55, below the
    // minimum of 100, so preferring four changes nothing.
    const std::vector<Case> cases{
        {"grid.width = 400", 10},  // no height yet
        {"grid.height = 900", 150},
        {"grid.width = 180", 180},  // one column, which the maximum does not cap
        {"grid.width = 80", 100},
        {"grid.spacing = 10; grid.leftPadding = 4; grid.rightPadding = 6; grid.width = 260", 120},
        {"cells.preferredColumnCount = 4", 120},
        {"cells.preferredColumnCount = 1; grid.width = 90", 80},
        {"grid.height = 100", 50},  // too low for even the narrow cell
    };
    for (const Case& step : cases) {
        Eval(step.Change);
        EXPECT_EQ(Eval<QSizeF>("cells.cellSize"), QSizeF(step.Width, 2 * step.Width)) << step.Change;
    }

    const auto sizes = [&](Qt::Orientation axis, bool controlSize, bool expand) {
        const auto size = Eval<GridSizeAdaptation*>("cells")->GetGridSize(axis, controlSize, expand);
        return std::vector{size.Min, size.Preferred, size.Flexible};
    };
    EXPECT_THAT(sizes(Qt::Horizontal, true, false), testing::ElementsAre(30, 60, 0));
    // The height is the 100 set by the last case above; it serves as both minimum and preferred
    // size here, and expanding gives a flexible share of 1.
    EXPECT_THAT(sizes(Qt::Vertical, false, true), testing::ElementsAre(100, 100, 1));
}

TEST_F(Layouts, ASizeMatcherWaitsForAHeightButNotBeyondItsLife) {
    Load(R"(
        Item { id: from } Item { id: to; Layout.preferredHeight: 1 }
        Item { id: own; SizeMatcher { source: from; target: to; multiplier: 2 } })");
    const auto preferredHeight = [&] {
        Advance(Seconds(0.1));
        return Eval<int>("to.Layout.preferredHeight");
    };

    Eval("own.width = 10");
    EXPECT_EQ(preferredHeight(), 1);
    Eval("from.height = 30");
    EXPECT_EQ(preferredHeight(), 60);

    Eval("from.height = 0; own.width = 20");
    // The zero height makes the matcher wait again. It is destroyed with its parent, so the later
    // height of 50 must not become 2 * 50 = 100.
    Step(3);
    delete Eval<QObject*>("own");
    Eval("from.height = 50");
    EXPECT_EQ(preferredHeight(), 60);
    EXPECT_FALSE(animations.isRunning());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Layouts, ALayoutMakesRoomForAFittedItemAndNeverSqueezesForcedText) {
    Load(R"(
        ColumnLayout {
            id: column; width: 200; spacing: 0
            Item {
                id: picture; Layout.fillWidth: true
                AspectRatioFitter { id: ratio; aspectRatio: 2 }
                AspectRatioToLayoutElementMatcher { element: picture; fitter: ratio }
            }
            Item { id: below; implicitHeight: 1 }
        }
        ColumnLayout { height: 5; TextForcedHeight { id: forced; text: "a\nb"; Layout.fillHeight: true } })");
    for (const int width : {200, 300}) {
        Eval(QString("column.width = %1").arg(width));
        // The fitted height reaches the layout by rendering and stepping in turn: 200 / 2 = 100
        // first, then 300 / 2 = 150.
        for (int frame = 0; frame < 2; ++frame) {
            window.grabWindow();
            Step();
        }
        EXPECT_EQ(Eval<int>("below.y"), width / 2);
    }
    EXPECT_GT(Eval<int>("forced.height"), 30);
}

TEST_F(Layouts, PagesSnapBackIntoPlaceAfterAResize) {
    Load(R"(
        ScrollSnap { id: pages; width: 100; height: 100; model: 3; delegate: Item { width: pages.width; height: 100 } }
        ScrollSnapHelper { scrollSnap: pages })");
    Eval("pages.currentIndex = 2");
    Advance(Seconds(0.5));

    Eval("pages.width = 300");
    Step(5);
    EXPECT_EQ(Eval<int>("pages.currentIndex"), 2);
    // Compared with the page's own x, which moves as the delegates take the new width, so an
    // offset kept from width 100 would show.
    EXPECT_EQ(Eval<int>("pages.currentItem.x - pages.contentX"), 0);
}

TEST_F(Layouts, TextsNameTheAppAndDebugControlsKeepToDevelopmentBuilds) {
    Load(R"(
        AppNameText { id: named; translation: "{APP} is {APP}" }
        Item { objectName: "debugOnly"; DebugOnlyUI {} })");
    // An item given to deleteLater can still be found until this event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Eval<QString>("named.text"), "Kavrel AR is Kavrel AR");
    EXPECT_EQ(root->findChild<QQuickItem*>("debugOnly") != nullptr, BuildInfo::IsDevelopmentBuild());
}

}  // namespace
}  // namespace kavrel::test
