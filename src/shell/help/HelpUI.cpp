/*
 * Switches the help scene between its main page and its topic pages by visibility alone. No
 * current page is stored, so the back button asks the items themselves which one is on show.
 */
#include "shell/help/HelpUI.h"

#include <algorithm>

#include "platform/Log.h"
#include "shell/menu/MenuLinks.h"

namespace kavrel {

void HelpUI::Init(Engine& engine, ILinkOpener& links) {
    _engine = &engine;
    _links = &links;
}

void HelpUI::OnShown() {
    _engine->TargetFrameRate = 60;
    ShowMainPage();
}

void HelpUI::ShowMainPage() {
    MainUIHelpUI->setVisible(true);
    for (HelpCategory* category : std::as_const(Categories)) category->setVisible(false);
}

void HelpUI::OnModeButtonClick(int helpIndex) {
    MainUIHelpUI->setVisible(false);
    // Compares each page's own HelpIndex, not its place in the list, so the order of Categories
    // does not matter.
    for (HelpCategory* category : std::as_const(Categories)) category->setVisible(category->HelpIndex == helpIndex);
}

void HelpUI::OnBackButtonClick() {
    if (MainUIHelpUI->isVisible()) {
        Log::Guarded([this] { _engine->LoadScene("Main Menu"); });
    } else if (std::ranges::any_of(Categories, &QQuickItem::isVisible)) {
        ShowMainPage();
    }
}

void HelpUI::OnContactUsButtonClick() {
    _links->Open(MenuLinks::ContactUs);
}

void HelpUI::OnOrluneButtonClick() {
    _links->Open(MenuLinks::Orlune);
}

}  // namespace kavrel
