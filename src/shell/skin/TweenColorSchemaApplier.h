#pragma once

#include "engine/ui/Tween.h"
#include "shell/skin/ColorSchemaApplier.h"

namespace kavrel {

/// Makes a named colour the end of a colour tween: `target`, or else the tween declared in the same item.
/// It removes itself when that tween does not animate a colour.
class TweenColorSchemaApplier : public ColorSchemaApplier {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::Tween* target MEMBER Target)
    Q_PROPERTY(QString color MEMBER Color)

public:
    using ColorSchemaApplier::ColorSchemaApplier;

    Tween* Target = nullptr;
    QString Color;

private:
    void OnCreated() override;
    void ApplySkin(const SkinManager& skin) override;
};

}  // namespace kavrel
