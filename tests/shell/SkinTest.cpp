/*
 * Tests how colour keys resolve through references and overrides, and how the QML appliers carry
 * the result to graphics, tweens and button states. The first tests build a manager or a schema
 * directly; the others use the skin that belongs to the fixture's QML engine, where a new schema
 * or override reaches what is already loaded. Fades run on the test's clock, so colours that fade
 * are read through SettledColor.
 */
#include "shell/ShellTest.h"
#include "shell/skin/SelectableColorSchemaApplier.h"
#include "shell/skin/TweenColorSchemaApplier.h"
#include "shell/widgets/SelectableGraphicExtension.h"

namespace kavrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ApplicationSchema SchemaOf(std::vector<SchemaValue> values) {
    return ApplicationSchema({{.Values = std::move(values)}});
}

TEST(SkinManager, OverridesReachThroughReferences) {
    // C leads to B and B to A, which ends the chain by naming itself, so the black of B and C must
    // never show. C comes before its target, so resolving cannot lean on the order of the list.
    SkinManager skin(SchemaOf({{"C", Qt::black, "B"}, {"A", Qt::red, "A"}, {"B", Qt::black, "A"}}));
    struct Case {
        SkinManager::ColorOverrides Overrides;
        QColor A, B, C;
    };
    // With both A and B overridden, the order of the list decides for C: A first gives blue, B
    // first gives green. The last case shows that a new list replaces the old one instead of
    // adding to it.
    const std::vector<Case> cases{
        {{{"A", Qt::blue}}, Qt::blue, Qt::blue, Qt::blue},
        // A value's own override wins; further down a chain the first given does.
        {{{"A", Qt::blue}, {"B", Qt::green}}, Qt::blue, Qt::green, Qt::blue},
        {{{"B", Qt::green}, {"A", Qt::blue}}, Qt::blue, Qt::green, Qt::green},
        {{}, Qt::red, Qt::red, Qt::red},
    };
    for (const Case& expected : cases) {
        skin.SetColorOverrides(expected.Overrides);
        EXPECT_THAT((std::vector{skin.GetColor("A"), skin.GetColor("B"), skin.GetColor("C")}),
                    ElementsAre(expected.A, expected.B, expected.C));
    }
    // A list that names a key twice is refused as a whole: A keeps the red left by the empty list.
    EXPECT_THROW(skin.SetColorOverrides({{"A", Qt::blue}, {"A", Qt::green}}), ArgumentError);
    EXPECT_EQ(skin.GetColor("A"), Qt::red);
}

TEST(SkinManager, ADuplicateKeyLosesTheRestOfItsElementOnly) {
    // Created first, since the manager logs the duplicate while it is being built.
    const LogCapture log;
    const SkinManager skin(ApplicationSchema({
        {.Values = {{"A", Qt::red}}},
        {.Elements = {{.Values = {{"Child", Qt::red}}}},
         .Values = {{"Kept", Qt::green}, {"A", Qt::blue}, {"Rest", Qt::red}}},
        {.Values = {{"Sibling", Qt::cyan}}},
    }));

    EXPECT_TRUE(log.Contains("App Schema key A already exists in schema!"));
    EXPECT_EQ(skin.GetColor("A"), Qt::red);
    EXPECT_EQ(skin.GetColor("Kept"), Qt::green);
    EXPECT_EQ(skin.GetColor("Sibling"), Qt::cyan);
    // Values are taken in order and before child elements, so the second A cuts off Rest and Child
    // but not Kept. A missing key gives magenta.
    EXPECT_EQ(skin.GetColor("Rest"), Qt::magenta);
    EXPECT_EQ(skin.GetColor("Child"), Qt::magenta);
    EXPECT_TRUE(log.Contains("Color Schema does not contain Child!"));
}

TEST(ApplicationSchema, RefusesReferencesThatLeadToNoColour) {
    // Into is listed first but only leads to the cycle of A and B, so the message has to name A. A
    // value that names itself, as A does in the first test, is no cycle.
    EXPECT_THAT([] { SchemaOf({{"Into", {}, "A"}, {"A", {}, "B"}, {"B", {}, "A"}}); },
                ThrowsMessage<FormatError>(HasSubstr("key A is part of a cycle")));
    EXPECT_THAT([] { SchemaOf({{"A", {}, "Gone"}}); }, ThrowsMessage<FormatError>(HasSubstr("Gone")));
}

using Appliers = ShellTest;

TEST_F(Appliers, WaitForTheSkinAndFollowEachLoad) {
    skin.SetSchema(std::nullopt);
    Load(R"(
        Rectangle { id: plain; color: "black"; GraphicColorSchemaApplier { color: "A" } }
        Rectangle { id: bound; color: Theme.color("A") }
        Rectangle { id: fading; Tween { id: fade; property: "color" } TweenColorSchemaApplier { color: "A" } }
        Item { objectName: "moving"; Tween { property: "x" } TweenColorSchemaApplier { color: "A" } })");
    EXPECT_EQ(Eval<QColor>("plain.color"), Qt::black);

    skin.SetSchema(SchemaOf({{"A", Qt::red}}));
    EXPECT_EQ(Eval<QColor>("plain.color"), Qt::red);

    skin.SetColorOverrides({{"A", Qt::blue}});
    // The fading rectangle takes its colour through its tween, which has to play to show it.
    Eval("fade.PlayForward()");
    for (const char* graphic : {"plain.color", "bound.color", "fading.color"})
        EXPECT_EQ(SettledColor(graphic), "#0000ff");

    // The applier under moving finds a tween of x, which is no colour, and removes itself; it is
    // gone only once this event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Find("moving")->findChild<TweenColorSchemaApplier*>());
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(Appliers, ReplaceTheGroupOfTheSameGraphicAndSkipBadProperties) {
    Load(R"(
        T.Button {
            background: Rectangle { id: fill }
            Rectangle { id: first } Rectangle { id: second }
            Selectable { targetGraphic: fill }
            SelectableGraphicExtension {
                id: extension
                TargetGraphicGroup { targetGraphic: first; colors.normalColor: "black" }
                TargetGraphicGroup { targetGraphic: second; colors.normalColor: "black" }
            }
            SelectableColorSchemaApplier {
                id: applier
                colorProperties: ({" ": "danger", "fadeDuration": "danger", "normalColor": "accent", "pressedColor": ""})
                TargetGraphicGroupColorProperty { targetGraphic: first; colorProperties: ({"normalColor": "danger"}) }
            }
        }
        SelectableColorSchemaApplier {
            id: doubled
            TargetGraphicGroupColorProperty { targetGraphic: first }
            TargetGraphicGroupColorProperty { targetGraphic: first }
        })");

    EXPECT_EQ(SettledColor("fill.color"), Named("accent"));
    EXPECT_EQ(SettledColor("first.color"), Named("danger"));
    const auto& groups = Eval<SelectableGraphicExtension*>("extension")->TargetGraphicGroups();
    ASSERT_EQ(groups.size(), 2);
    // The extension's group for first was taken out and its replacement added at the end, so
    // second has moved up to index 0.
    EXPECT_EQ(groups[0]->TargetGraphic, Eval<QObject*>("second"));
    EXPECT_THAT(log.Lines().filter("fadeDuration was not found"), testing::Not(testing::IsEmpty()));
    // Every logged line is about fadeDuration, so the blank name was skipped silently.
    EXPECT_EQ(log.Lines().filter("fadeDuration"), log.Lines());
    EXPECT_FALSE(Eval<SelectableColorSchemaApplier*>("applier")->HasDuplicateGroups());
    EXPECT_TRUE(Eval<SelectableColorSchemaApplier*>("doubled")->HasDuplicateGroups());
}

}  // namespace
}  // namespace kavrel::test
