/*
 * Holds the settings, the linked items and the row list of a folding control. Rows add themselves
 * through RegisterElement and then report changes of their toggles, while clicks come in through
 * OnAccordionButtonClick. The two paths share no state: folding does not alter the count, and
 * counting does not move the list.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "engine/ui/Selectable.h"
#include "shell/widgets/KavrelAccordionElement.h"
#include "shell/widgets/SelectableGraphicExtension.h"

namespace kavrel {

/// A list of equally high rows that folds away under a button, and counts the rows that are switched on.
/// Accordion.qml gives it its looks.
class KavrelAccordion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal accordionElementHeight MEMBER AccordionElementHeight)
    Q_PROPERTY(QQuickItem* accordionContentObject MEMBER AccordionContentObject REQUIRED)
    Q_PROPERTY(float animationDuration MEMBER AnimationDuration)
    Q_PROPERTY(QQuickItem* arrowGraphic MEMBER ArrowGraphic)
    Q_PROPERTY(float arrowTweenDuration MEMBER ArrowTweenDuration)
    Q_PROPERTY(qreal arrowTweenStartRotation MEMBER ArrowTweenStartRotation)
    Q_PROPERTY(qreal arrowTweenEndRotation MEMBER ArrowTweenEndRotation)
    Q_PROPERTY(kavrel::Selectable* accordionExpandButton MEMBER AccordionExpandButton REQUIRED)
    Q_PROPERTY(kavrel::SelectableGraphicExtension* additionalGraphics MEMBER AdditionalGraphics)
    Q_PROPERTY(QQuickItem* accordionCounterObject MEMBER AccordionCounterObject REQUIRED)
    Q_PROPERTY(QQuickItem* accordionCounter MEMBER AccordionCounter REQUIRED)
    Q_PROPERTY(bool accordionExpaded MEMBER AccordionExpaded NOTIFY accordionExpadedChanged)

public:
    explicit KavrelAccordion(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // Goes by accordionExpaded alone, so a click during an animation already reverses the
    // direction.
    Q_INVOKABLE void OnAccordionButtonClick();

    // Does not recount, so a row that starts switched on must report itself afterwards. A row
    // registered twice would count twice.
    void RegisterElement(KavrelAccordionElement& element) { _elements.append(&element); }
    void OnCollectionElementValueChanged();

    // The open height is this times the number of rows. The rows are not resized to it, so it has
    // to match their real height.
    qreal AccordionElementHeight = 32;
    QQuickItem* AccordionContentObject = nullptr;
    float AnimationDuration = 0.2F;
    // May stay null; no arrow is turned then.
    QQuickItem* ArrowGraphic = nullptr;
    float ArrowTweenDuration = 0.1F;
    qreal ArrowTweenStartRotation = 0;
    // Equal to the start angle by default, so the arrow stands still until one of the two is set.
    qreal ArrowTweenEndRotation = 0;
    Selectable* AccordionExpandButton = nullptr;
    // May stay null. Otherwise its groups take over the button's colours whenever the list opens
    // or closes.
    SelectableGraphicExtension* AdditionalGraphics = nullptr;
    // Hidden while the count is 0.
    QQuickItem* AccordionCounterObject = nullptr;
    QQuickItem* AccordionCounter = nullptr;
    // Writing this does not move the list; it changes what the next click does.
    bool AccordionExpaded = false;

signals:
    void accordionExpadedChanged();

private:
    void componentComplete() override;

    void Expand();
    void Collapse();
    qreal ExpandedHeight() const;
    void TurnArrow(qreal rotation);
    void SetNormalColor(const QColor& color);

    // Not owned. An entry turns null when its row is destroyed, so rows need not sign off.
    QList<QPointer<KavrelAccordionElement>> _elements;
    /// The button's own normal colour, which it gives up while the list is open.
    QColor _collapsedColor;
};

}  // namespace kavrel
