#pragma once

#include <QQmlListProperty>

#include "shell/skin/ColorBlockSchemaApplierHelper.h"
#include "shell/skin/ColorSchemaApplier.h"
#include "shell/widgets/TargetGraphicGroup.h"

namespace kavrel {

/// A graphic group whose colours are named.
class TargetGraphicGroupColorProperty : public TargetGraphicGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap colorProperties MEMBER Properties NOTIFY colorPropertiesChanged)

public:
    using TargetGraphicGroup::TargetGraphicGroup;

    ColorProperties Properties;

signals:
    void colorPropertiesChanged();
};

/// Writes named colours into the `Selectable` of its item, and hands its groups to the item's
/// `SelectableGraphicExtension`, where each replaces the group of the same graphic.
class SelectableColorSchemaApplier : public ColorSchemaApplier {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap colorProperties MEMBER _colorProperties NOTIFY colorPropertiesChanged)
    Q_PROPERTY(QQmlListProperty<kavrel::TargetGraphicGroupColorProperty> extensionColorProperties READ Groups)
    Q_CLASSINFO("DefaultProperty", "extensionColorProperties")

public:
    using ColorSchemaApplier::ColorSchemaApplier;

    /// Whether two of its groups are for the same graphic, which is a slip of the author's.
    bool HasDuplicateGroups() const;

signals:
    void colorPropertiesChanged();

private:
    QQmlListProperty<TargetGraphicGroupColorProperty> Groups() { return {this, &_extensionColorProperties}; }

    void OnCreated() override;
    void ApplySkin(const SkinManager& skin) override;

    ColorProperties _colorProperties;
    QList<TargetGraphicGroupColorProperty*> _extensionColorProperties;
};

}  // namespace kavrel
