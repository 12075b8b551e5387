/*
 * Hands a click to the menu page found among the item's ancestors; with none found, it does
 * nothing.
 */
#include "shell/menu/WorkmodeButton.h"

#include "shell/menu/WorkmodeUI.h"

namespace kavrel {

void WorkmodeButton::OnCreated() {
    connect(Item(), SIGNAL(clicked()), this, SLOT(OnClick()));
}

void WorkmodeButton::OnClick() {
    if (auto* menu = Ancestor<WorkmodeUI>()) menu->RequestWorkmode(WorkmodeSceneIndex);
}

}  // namespace kavrel
