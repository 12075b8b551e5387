/*
 * Operates the QML controls mostly through mouse and key events sent to the window, and reads back
 * their colours, positions and texts. The clock is usually advanced by 0.3 seconds before a
 * comparison, so that fades and tweens have ended; reading sooner catches a control in the middle
 * of a movement. A further Load destroys the snippet before it, so pointers into that one end
 * there.
 */
#include "shell/ShellTest.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;

using Widgets = ShellTest;

TEST_F(Widgets, GraphicsAndTweensFollowThePointerAndTheSelection) {
    Load(R"(
        T.Button {
            id: button; width: 100; height: 100; hoverEnabled: true; focusPolicy: Qt.NoFocus
            background: Rectangle { id: fill }
            Rectangle { id: extra }
            Selectable {
                id: selectable; targetGraphic: fill
                colors { normalColor: "#000001"; highlightedColor: "#000002"; pressedColor: "#000003"
                         selectedColor: "#000004"; disabledColor: "#000005" }
            }
            SelectableGraphicExtension { TargetGraphicGroup { targetGraphic: extra; colors: selectable.colors } }
            SelectableTweenAnimator {
                highlited: Tween { target: extra; property: "x"; to: 1 }
                pressed: Tween { target: extra; property: "y"; to: 1 }
                selected: Tween { target: extra; property: "z"; to: 1 }
            }
        })");
    const auto state = [&] {
        Advance(Seconds(0.3));
        return Eval<QString>("[fill.color, extra.color, extra.x, extra.y, extra.z].join(' ')");
    };
    const QPoint inside(50, 50);
    const QPoint outside(300, 300);
    // Active focus, which the selected state follows, needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::mouseMove(&window, outside);
    EXPECT_EQ(state(), "#000001 #000001 0 0 0");
    QTest::mouseMove(&window, inside);
    EXPECT_EQ(state(), "#000002 #000002 1 0 0");
    QTest::mousePress(&window, Qt::LeftButton, {}, inside);
    // The colours exclude one another, but the tweens do not: the pressed pointer is still inside,
    // so x stays at 1 while y goes to 1.
    EXPECT_EQ(state(), "#000003 #000003 1 1 0");
    QTest::mouseRelease(&window, Qt::LeftButton, {}, inside);
    EXPECT_EQ(state(), "#000002 #000002 1 0 0");
    // The button takes no focus from clicks, so the release above fell back to the highlighted
    // state. Focus has to be given by script to reach the selected one.
    Eval("button.forceActiveFocus()");
    QTest::mouseMove(&window, outside);
    EXPECT_EQ(state(), "#000004 #000004 0 0 1");
    Eval("button.enabled = false");
    EXPECT_EQ(SettledColor("fill.color"), "#000005");
}

TEST_F(Widgets, AToggleSwapsColoursAndMovesItsGraphics) {
    Load(R"(
        T.Button {
            objectName: "toggle"; width: 50; height: 50; checkable: true; checked: true
            Item { id: tick } Item { id: box } Rectangle { id: dot }
            ToggleExtension {
                checkGraphic: tick; toggleUncheckedGraphic: box
                additionalTargetGraphics: AdditionalToggleColorTarget {
                    targetGraphic: dot; selectedColor: "#000001"; defaultColor: "#000002"; toggleObject: true
                }
            }
            ToggleTweenAnimator { Tween { target: dot; property: "x"; to: 9 } }
        })");
    const auto state = [&] {
        Advance(Seconds(0.3));
        return Eval<QString>("[tick.visible, box.visible, dot.visible, dot.color, dot.x].join(' ')");
    };

    EXPECT_EQ(state(), "true false true #000001 9");
    Click("toggle");
    // The dot's colour and position go back even though toggleObject has hidden it.
    EXPECT_EQ(state(), "false true false #000002 0");
}

TEST_F(Widgets, AnAccordionFoldsAndCountsItsRows) {
    Load(R"(
        Accordion {
            id: accordion; width: 300; accordionElementHeight: 32
            Repeater { model: 5; CheckToggle { objectName: "row"; height: 32; KavrelAccordionElement {} } }
        })");
    const auto* content = Eval<QQuickItem*>("accordion.accordionContentObject");
    const auto buttonColor = [&] { return Eval<QColor>("accordion.accordionExpandButton.colors.normalColor"); };

    Click("accordionButton");
    // Five rows of 32 make 160; right after the click the opening has only begun.
    EXPECT_LT(content->height(), 160);
    Advance(Seconds(0.3));
    EXPECT_EQ(content->height(), 160);
    EXPECT_EQ(Eval<int>("accordion.arrowGraphic.rotation"), 180);
    EXPECT_EQ(buttonColor(), skin.GetColor("flat.highlighted"));

    EXPECT_FALSE(Eval<bool>("accordion.accordionCounterObject.visible"));
    // The five rows share this name; one gets checked, so the count becomes 1.
    Click("row");
    EXPECT_TRUE(Eval<bool>("accordion.accordionCounterObject.visible"));
    EXPECT_EQ(Eval<QString>("accordion.accordionCounter.text"), "1");

    // Opened again while it is still closing, it must not be hidden when the closing would have ended.
    Click("accordionButton");
    EXPECT_TRUE(content->isVisible());
    Click("accordionButton");
    Advance(Seconds(0.3));
    EXPECT_TRUE(content->isVisible());

    Click("accordionButton");
    Advance(Seconds(0.3));
    EXPECT_EQ(content->height(), 0);
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(buttonColor(), skin.GetColor("flat.normal"));
    // Read before the next snippet, which logs an error on purpose. That Load also destroys the
    // accordion that content was taken from.
    EXPECT_THAT(log.Lines(), ElementsAre());

    Load("CheckToggle { KavrelAccordionElement {} }");
    EXPECT_TRUE(log.Contains("Unable to find parent accordion control"));
}

TEST_F(Widgets, TheDrumsTextureFollowsTheFingerAtAnyScale) {
    // At scale 2 the drum covers 2 * 550 = 1100 pixels, which this width can hold.
    Resize({1200, 400});
    Load(R"(
        RollerDrum {
            id: drum; objectName: "drum"; width: 550; scale: 2; transformOrigin: Item.TopLeft
            property real sum
            onValueChanged: value => sum += value
        })");
    EXPECT_EQ(Eval<qreal>("drum.drumTexture.uvRect.width"), 10);

    // At scale 2, 110 pixels in the window are 55 of the drum's own. Its 550 show 10 repeats of
    // the texture, so 55 are one repeat, hence 1 and -1. The 30 downwards count for nothing.
    Drag("drum", {110, 30});
    EXPECT_FLOAT_EQ(Eval<float>("drum.sum"), 1);
    EXPECT_FLOAT_EQ(Eval<float>("drum.drumTexture.uvRect.x"), -1);

    Eval("drum.enabled = false");
    Drag("drum", {110, 0});
    EXPECT_FLOAT_EQ(Eval<float>("drum.sum"), 1);
}

TEST_F(Widgets, AFieldShowsARefusalUntilItsTextChanges) {
    Load(R"(
        InputFieldEx {
            id: field; objectName: "field"; width: 200; height: 48; contentType: InputFieldEx.IntegerNumber
            Rectangle { id: line } Item { id: note; visible: false }
            Selectable { colors.selectedColor: "#000004" }
            InputFieldValidatorExtension { validationFailedColorChangeTarget: line; validationFailedNotificationObject: note }
        }
        InputFieldEx { id: other; validator: RegularExpressionValidator { regularExpression: /a*/ } })");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Click("field");

    QTest::keyClick(&window, 'x');
    EXPECT_EQ(SettledColor("line.color"), "#ff0000");
    EXPECT_TRUE(Eval<bool>("note.visible"));
    QTest::keyClick(&window, '7');
    // The refused x left the text as it was, and the 7 is the first real change, which clears the
    // red. The field has the focus, hence the selected colour.
    EXPECT_EQ(SettledColor("line.color"), "#000004");
    EXPECT_FALSE(Eval<bool>("note.visible"));

    QTest::keyClick(&window, 'x');
    // Losing the focus also ends the refusal, without a change of text.
    Eval("other.forceActiveFocus()");
    EXPECT_FALSE(Eval<bool>("note.visible"));
    // The other field's expression refuses the 7 and takes the a, so a plain validator is obeyed
    // as well.
    QTest::keyClick(&window, '7');
    QTest::keyClick(&window, 'a');
    EXPECT_EQ(Eval<QString>("field.text + ' ' + other.text"), "7 a");
}

TEST_F(Widgets, ADropdownTurnsItsArrowAndIsTintedFromBesideItsList) {
    Load(R"(DropdownEx { id: dropdown; objectName: "dropdown"; model: ["One", "Two"]; currentIndex: 1 })");
    const auto arrow = [&] {
        Advance(Seconds(0.3));
        return Eval<int>("dropdown.arrowGraphic.rotation");
    };

    Click("dropdown");
    EXPECT_EQ(arrow(), 180);
    // A press beside the open list tints the dropdown for as long as it is held; the arrow turns
    // back after the release.
    QTest::mousePress(&window, Qt::LeftButton, {}, {300, 600});
    EXPECT_EQ(SettledColor("dropdown.background.border.color"), Named("primary.pressed"));
    EXPECT_EQ(SettledColor("dropdown.arrowGraphic.color"), Named("primary.pressed"));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {300, 600});
    EXPECT_EQ(arrow(), 0);
    EXPECT_EQ(SettledColor("dropdown.arrowGraphic.color"), Named("primary.normal"));

    Click("dropdown");
    // Renders a frame so that the reopened list is laid out and the click below can land on its
    // first row.
    window.grabWindow();
    QTest::mouseClick(&window, Qt::LeftButton, {}, {90, 80});
    EXPECT_EQ(arrow(), 0);
    EXPECT_EQ(Eval<QString>("dropdown.currentText"), "One");
    EXPECT_FALSE(Eval<bool>("dropdown.activeFocus"));
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(Widgets, EndlessAnimationsRestWhileHidden) {
    Load("Spinner {} DrumTicks { id: ticks; TextureOffsetAnimator { image: ticks; speed: 0.5 } }");
    Step(2);
    const auto before = Eval<qreal>("ticks.uvRect.x");
    Step(4);
    // The offset grows with each step: four at a speed of 0.5 add 2. Sums of 0.5 are exact in
    // binary, so no tolerance is needed.
    EXPECT_EQ(Eval<qreal>("ticks.uvRect.x"), before + 2);

    root->setVisible(false);
    Step(3);
    // Hiding the root hides both animated items; one that went on would keep the driver running.
    EXPECT_FALSE(animations.isRunning());
}

TEST_F(Widgets, PressesOnSheetsAndDisabledButtonsAreNoTapsOnTheScene) {
    Load(R"(
        BottomSheet { TextLabel { objectName: "inSheet"; text: "Turn" } }
        Card { objectName: "card"; y: 100; width: 50; height: 50 }
        FloatingButton { objectName: "disabled"; enabled: false }
        OverlayLabel { objectName: "label"; y: 200 })");

    // A disabled button does not react to a click, yet a press on it must not fall through to the
    // scene.
    for (const char* name : {"inSheet", "card", "disabled"}) {
        Click(name);
        EXPECT_TRUE(engine.GetInput().IsPointerOverUi()) << name;
    }
    // Clicked last, so the flag has to go back to false after three presses on the UI.
    Click("label");
    EXPECT_FALSE(engine.GetInput().IsPointerOverUi());
}

}  // namespace
}  // namespace kavrel::test
