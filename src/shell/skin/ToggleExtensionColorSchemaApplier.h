#pragma once

#include <QQmlListProperty>

#include "shell/skin/ColorBlockSchemaApplierHelper.h"
#include "shell/skin/ColorSchemaApplier.h"

namespace kavrel {

/// A toggle's colour target whose colours are named.
class ToggleGraphicGroupColorProperty : public AdditionalToggleColorTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap colorProperties MEMBER Properties)

public:
    using AdditionalToggleColorTarget::AdditionalToggleColorTarget;

    ColorProperties Properties;
};

/// Colours its targets by name and makes them the additional targets of its item's `ToggleExtension`.
class ToggleExtensionColorSchemaApplier : public ColorSchemaApplier {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<kavrel::ToggleGraphicGroupColorProperty> colorProperties READ Targets)
    Q_CLASSINFO("DefaultProperty", "colorProperties")

public:
    using ColorSchemaApplier::ColorSchemaApplier;

private:
    QQmlListProperty<ToggleGraphicGroupColorProperty> Targets() { return {this, &_colorProperties}; }

    void ApplySkin(const SkinManager& skin) override;

    QList<ToggleGraphicGroupColorProperty*> _colorProperties;
};

}  // namespace kavrel
