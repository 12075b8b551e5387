#pragma once

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Destroys its item, with everything in it, in all but development builds.
class DebugOnlyUI : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemExtension::ItemExtension;

private:
    void OnCreated() override;
};

}  // namespace kavrel
