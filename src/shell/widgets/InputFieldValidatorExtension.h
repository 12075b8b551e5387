/*
 * Ties a text field to two outside objects set from QML: one is recoloured on a refusal, the other
 * is shown.
 */
#pragma once

#include <QColor>

#include "engine/ui/ColorBlock.h"
#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Shows that its `InputFieldEx` refused a character, until the text changes.
class InputFieldValidatorExtension : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* validationFailedColorChangeTarget MEMBER ValidationFailedColorChangeTarget)
    Q_PROPERTY(QQuickItem* validationFailedNotificationObject MEMBER ValidationFailedNotificationObject)
    Q_PROPERTY(QColor validationFailedGraphicColor MEMBER ValidationFailedGraphicColor)

public:
    using ItemExtension::ItemExtension;

    QObject* ValidationFailedColorChangeTarget = nullptr;
    // May stay null; a refusal then changes the colour alone.
    QQuickItem* ValidationFailedNotificationObject = nullptr;
    QColor ValidationFailedGraphicColor = Qt::red;

private slots:
    // Both slots are found by name through SLOT() in OnCreated, so a rename that misses that place
    // still compiles but no longer connects.
    void OnValidationFailed();
    void OnValueChanged();

private:
    void OnCreated() override;
    // Read afresh at each use, so new colours count from the next event on.
    ColorBlock FieldColors() const;
    void ShowNotification(bool shown);
};

}  // namespace kavrel
