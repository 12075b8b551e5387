/*
 * Turns the page's two requests into calls on the engine and the link opener, which Init has to
 * store before either request arrives.
 */
#include "shell/menu/WorkmodeUI.h"

#include "platform/Log.h"
#include "shell/menu/MenuLinks.h"

namespace kavrel {

void WorkmodeUI::Init(Engine& engine, ILinkOpener& links) {
    _engine = &engine;
    _links = &links;
}

void WorkmodeUI::RequestWorkmode(int workmodeSceneId) {
    Log::Guarded([&] { _engine->LoadScene(workmodeSceneId); });
}

void WorkmodeUI::OnTressolaButtonClick() {
    _links->Open(MenuLinks::Tressola);
}

}  // namespace kavrel
