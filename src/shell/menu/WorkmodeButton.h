#pragma once

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Makes a click on its button ask the `WorkmodeUI` above it for a work mode.
class WorkmodeButton : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int workmodeSceneIndex MEMBER WorkmodeSceneIndex REQUIRED)

public:
    using ItemExtension::ItemExtension;

    /// The build index of the mode's scene.
    int WorkmodeSceneIndex = 0;

private slots:
    void OnClick();

private:
    void OnCreated() override;
};

}  // namespace kavrel
