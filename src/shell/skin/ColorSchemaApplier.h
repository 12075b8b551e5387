#pragma once

#include <QPointer>

#include "engine/ui/ItemExtension.h"
#include "shell/skin/SkinManager.h"

namespace kavrel {

/// Base of the extensions that write named colours into their item. They do so when they are created, when their item
/// is shown and when the skin is loaded, but never while it is not ready.
class ColorSchemaApplier : public ItemExtension {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ItemExtension::ItemExtension;

protected:
    virtual void ApplySkin(const SkinManager& skin) = 0;

    void Apply();
    void OnCreated() override;
    void OnEnabled() override { Apply(); }

private:
    QPointer<SkinManager> _skin;
};

}  // namespace kavrel
