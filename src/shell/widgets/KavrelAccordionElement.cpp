/*
 * Enters a row in the accordion above it and passes on changes of the row's checked property, so
 * the counter stays right.
 */
#include "shell/widgets/KavrelAccordionElement.h"

#include "platform/Errors.h"
#include "shell/widgets/KavrelAccordion.h"

namespace kavrel {

void KavrelAccordionElement::OnCreated() {
    _accordion = Ancestor<KavrelAccordion>();
    if (!_accordion) throw InvalidOperationError("Unable to find parent accordion control");
    // Must come before the first report below, or this row would be missing from the count.
    _accordion->RegisterElement(*this);
    Watch("checked", SLOT(OnToggleChanged()));
    // A toggle that is on from the start sends no change, so it is reported here.
    if (IsOn()) OnToggleChanged();
}

void KavrelAccordionElement::OnToggleChanged() {
    _accordion->OnCollectionElementValueChanged();
}

}  // namespace kavrel
