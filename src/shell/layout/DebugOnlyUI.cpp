#include "shell/layout/DebugOnlyUI.h"

#include "platform/BuildInfo.h"

namespace kavrel {

void DebugOnlyUI::OnCreated() {
    if (BuildInfo::IsDevelopmentBuild()) return;
    // The rest of the screen is still being made, so the item is only hidden for now.
    Item()->setVisible(false);
    Item()->deleteLater();
}

}  // namespace kavrel
