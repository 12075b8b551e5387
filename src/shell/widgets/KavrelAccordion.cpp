/*
 * Folds a list open and shut by animating the height of its content, while the arrow turns and the
 * button trades its normal colour for its highlighted one. A click runs Expand or Collapse and
 * then flips the flag. Rows report their toggles on a separate path, which recounts them and
 * updates the counter.
 */
#include "shell/widgets/KavrelAccordion.h"

#include <algorithm>

#include "engine/ui/Animate.h"

namespace kavrel {

namespace {
constexpr auto Ease = QEasingCurve::InOutCubic;
}

void KavrelAccordion::componentComplete() {
    QQuickItem::componentComplete();
    // QML has set the properties by now; in the constructor the content object would still be
    // null.
    if (AccordionContentObject) AccordionContentObject->setHeight(0);
}

void KavrelAccordion::OnAccordionButtonClick() {
    AccordionExpaded ? Collapse() : Expand();
    AccordionExpaded = !AccordionExpaded;
    emit accordionExpadedChanged();
}

void KavrelAccordion::OnCollectionElementValueChanged() {
    // A destroyed row leaves a null QPointer in the list, which is passed over here.
    const auto count = std::ranges::count_if(_elements, [](const auto& element) { return element && element->IsOn(); });
    AccordionCounterObject->setVisible(count > 0);
    AccordionCounter->setProperty("text", QString::number(count));
}

void KavrelAccordion::Expand() {
    // Must be read before the next line overwrites it, or Collapse would have no colour to go back
    // to.
    _collapsedColor = AccordionExpandButton->Colors().NormalColor;
    SetNormalColor(AccordionExpandButton->Colors().HighlightedColor);
    TurnArrow(ArrowTweenEndRotation);
    // Set to 0 before the item is shown, so the list does not appear at an old height first.
    AccordionContentObject->setHeight(0);
    AccordionContentObject->setVisible(true);
    Animate(*AccordionContentObject, "height", ExpandedHeight(), {AnimationDuration, Ease});
}

void KavrelAccordion::Collapse() {
    // Still invalid if the list was declared open and the first click closes it; the button then
    // keeps the colour it has.
    if (_collapsedColor.isValid()) SetNormalColor(_collapsedColor);
    TurnArrow(ArrowTweenStartRotation);
    // Hiding is left to the callback, since doing it here would make the rows vanish before the
    // height shrinks.
    Animate(*AccordionContentObject, "height", 0.0,
            {AnimationDuration, Ease, [content = AccordionContentObject] { content->setVisible(false); }});
}

qreal KavrelAccordion::ExpandedHeight() const {
    // A Repeater is a child of the item that it fills, but no row.
    const auto rows = std::ranges::count_if(AccordionContentObject->childItems(),
                                            [](const QQuickItem* child) { return !child->inherits("QQuickRepeater"); });
    // Five rows and one Repeater at the default height of 32 give 5 * 32 = 160. Invisible rows
    // count too.
    return AccordionElementHeight * static_cast<qreal>(rows);
}

void KavrelAccordion::TurnArrow(qreal rotation) {
    if (ArrowGraphic) Animate(*ArrowGraphic, "rotation", rotation, {ArrowTweenDuration, Ease});
}

void KavrelAccordion::SetNormalColor(const QColor& color) {
    ColorBlock colors = AccordionExpandButton->Colors();
    colors.NormalColor = color;
    AccordionExpandButton->SetColors(colors);
    if (!AdditionalGraphics) return;
    const QList<TargetGraphicGroup*> groups = AdditionalGraphics->TargetGraphicGroups();
    // The group takes the button's whole block, so any colours of its own are replaced.
    for (TargetGraphicGroup* group : groups) group->Colors = colors;
    // Handing the same groups back is what repaints their graphics, at once and in their current
    // state.
    AdditionalGraphics->SetTargetGraphicGroups(groups);
}

}  // namespace kavrel
