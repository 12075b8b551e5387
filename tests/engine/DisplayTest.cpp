/*
 * Drives the UI layer with a real window: mouse clicks go in through QTest, and RunFrame hands
 * them on to the engine's input. The tests check which clicks reach the engine and whether they
 * count as over the UI, when panels learn that they are shown or hidden, and that Qt's animations
 * run on the engine's clock.
 */
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QTest>

#include <gmock/gmock.h>

#include "engine/ui/ClockAnimationDriver.h"
#include "engine/ui/Display.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "support/Await.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class NotingPanel : public Panel {
public:
    // Keeps a reference, so the list has to outlive the panel.
    NotingPanel(QQuickItem* parent, QStringList& calls) : Panel(parent), _calls(calls) {}

private:
    void OnShown() override { _calls << "shown"; }
    void OnHidden() override { _calls << "hidden"; }

    QStringList& _calls;
};

class DisplayTest : public testing::Test {
protected:
    DisplayTest() {
        window.resize(600, 912);
        // The phone's screen leaves a strip of 168 pixels at the window's right, where a click is
        // beside the display.
        phoneScreen.setSize({432, 912});
        window.show();
    }

    Clock clock;
    Engine engine{clock};
    QQmlEngine qml;
    QQuickWindow window;
    QQuickItem phoneScreen{window.contentItem()};
    Display display{engine, phoneScreen};
    UiRoot ui{qml, display};
};

TEST_F(DisplayTest, APressOnAControlIsOverTheUiAndOneBesideTheDisplayIsNotHeard) {
    QQmlComponent component(&qml);
    component.setData("import QtQuick\nMouseArea { width: 100; height: 100; onClicked: objectName = 'clicked' }", {});
    const std::unique_ptr<QQuickItem> button(qobject_cast<QQuickItem*>(component.create()));
    button->setParentItem(&display);
    std::vector<std::pair<Vec2, bool>> releases;
    const Connection listening = engine.GetInput().Pointer.Connect([&](const PointerEvent& event) {
        if (event.Step != PointerEvent::Phase::Released) return;
        releases.emplace_back(event.Position, engine.GetInput().IsPointerOverUi());
    });

    // The first point is on the button, the second on the bare display, the third in the strip
    // beside it.
    for (const QPoint point : {QPoint(50, 12), QPoint(200, 900), QPoint(500, 500)}) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    }
    engine.RunFrame(16ms);
    EXPECT_THAT(releases, ElementsAre()) << "a frame ends its share at a press";
    // The clicks are spread over several frames, so more are run until both releases are out.
    for (int i = 0; i < 3; ++i) engine.RunFrame(16ms);

    // Positions count from the bottom: a click 12 below the top of 912 arrives at 900. The third
    // click is missing.
    EXPECT_THAT(releases, ElementsAre(std::pair(Vec2(50, 900), true), std::pair(Vec2(200, 12), false)));
    EXPECT_EQ(button->objectName(), "clicked");
}

TEST_F(DisplayTest, APanelIsShownOnlyOnTheDisplayAndWithItsAncestors) {
    QStringList calls;
    QQuickItem screen;
    QQuickItem group(&screen);
    const NotingPanel panel(&group, calls);
    EXPECT_THAT(calls, ElementsAre());

    ui.Attach(screen);
    // Hiding an ancestor counts as hiding the panel. The resize that follows adds no call.
    group.setVisible(false);
    group.setVisible(true);
    phoneScreen.setWidth(912);
    EXPECT_EQ(screen.width(), 912);
    EXPECT_EQ(engine.ScreenSize.width(), 912);
    UiRoot::Detach(screen);

    EXPECT_THAT(calls, ElementsAre("shown", "hidden", "shown", "hidden"));
}

TEST_F(DisplayTest, AnimationsFollowTheClock) {
    const ClockAnimationDriver driver(engine);
    // Time that passed before the start must not count towards the animation.
    engine.RunFrame(5s);
    QPropertyAnimation slide(&display, "x");
    slide.setEndValue(1000);
    slide.setDuration(100'000);
    slide.start();
    // Qt starts the driver from its event loop, so the frame must wait until it runs.
    ASSERT_TRUE(test::WaitUntil([&] { return driver.isRunning(); }));

    engine.RunFrame(25s);
    // 25 of 100 seconds are a quarter of the way from 0 to 1000.
    EXPECT_NEAR(display.x(), 250, 10);
}

}  // namespace
}  // namespace kavrel
