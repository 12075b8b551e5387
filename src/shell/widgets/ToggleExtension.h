#pragma once

#include <QQmlListProperty>

#include "engine/ui/ItemExtension.h"
#include "shell/widgets/AdditionalToggleColorTarget.h"

namespace kavrel {

/// Shows, hides and colours graphics by the state of its toggle: any item with `checked`.
class ToggleExtension : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool toggleGraphicStates MEMBER ToggleGraphicStates)
    Q_PROPERTY(QQuickItem* checkGraphic MEMBER CheckGraphic)
    Q_PROPERTY(QQuickItem* toggleUncheckedGraphic MEMBER ToggleUncheckedGraphic)
    Q_PROPERTY(QQmlListProperty<kavrel::AdditionalToggleColorTarget> additionalTargetGraphics READ Targets)

public:
    using ItemExtension::ItemExtension;

    /// The graphics take their new colours at once.
    void SetAdditionalTargetGraphics(const QList<AdditionalToggleColorTarget*>& targets);

    /// Whether graphics are shown and hidden, and not only coloured.
    bool ToggleGraphicStates = true;
    QQuickItem* CheckGraphic = nullptr;
    QQuickItem* ToggleUncheckedGraphic = nullptr;

private slots:
    void OnToggleChanged();

private:
    QQmlListProperty<AdditionalToggleColorTarget> Targets() { return {this, &_additionalTargetGraphics}; }

    void OnCreated() override;
    void OnEnabled() override { ApplyState(0); }
    void ApplyState(float fadeDuration);

    QList<AdditionalToggleColorTarget*> _additionalTargetGraphics;
};

}  // namespace kavrel
