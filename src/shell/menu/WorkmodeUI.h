#pragma once

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "platform/device/ILinkOpener.h"

namespace kavrel {

/// The main menu's page of work modes. WorkmodeScreen.qml gives it its looks.
class WorkmodeUI : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    using Panel::Panel;

    void Init(Engine& engine, ILinkOpener& links);

    /// Loads the scene with that build index in place of the menu.
    void RequestWorkmode(int workmodeSceneId);
    Q_INVOKABLE void OnTressolaButtonClick();

private:
    Engine* _engine = nullptr;
    ILinkOpener* _links = nullptr;
};

}  // namespace kavrel
