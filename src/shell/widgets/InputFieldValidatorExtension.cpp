/*
 * Answers a field's refusal signal with a colour fade and a notification, and takes both back when
 * the text changes. Losing focus hides the notification but leaves the colour until the next
 * change of text.
 */
#include "shell/widgets/InputFieldValidatorExtension.h"

#include "engine/ui/Animate.h"
#include "engine/ui/Selectable.h"

namespace kavrel {

void InputFieldValidatorExtension::OnCreated() {
    // The signal is looked up by name at run time, because validationFailed() is not known to the
    // static type of the item.
    connect(Item(), SIGNAL(validationFailed()), this, SLOT(OnValidationFailed()));
    Watch("text", SLOT(OnValueChanged()));
    connect(Item(), &QQuickItem::activeFocusChanged, this, [this](bool selected) {
        if (!selected) ShowNotification(false);
    });
}

void InputFieldValidatorExtension::OnValidationFailed() {
    CrossFadeColor(ValidationFailedColorChangeTarget, ValidationFailedGraphicColor, FieldColors().FadeDuration);
    ShowNotification(true);
}

void InputFieldValidatorExtension::OnValueChanged() {
    const ColorBlock colors = FieldColors();
    // The target goes to the field's selected colour, whatever colour it had before the refusal.
    CrossFadeColor(ValidationFailedColorChangeTarget, colors.SelectedColor, colors.FadeDuration);
    ShowNotification(false);
}

ColorBlock InputFieldValidatorExtension::FieldColors() const {
    const auto* selectable = Sibling<Selectable>();
    // Without a Selectable beside this extension, a default ColorBlock supplies the colours and
    // the fade time.
    return selectable ? selectable->Colors() : ColorBlock();
}

void InputFieldValidatorExtension::ShowNotification(bool shown) {
    if (ValidationFailedNotificationObject) ValidationFailedNotificationObject->setVisible(shown);
}

}  // namespace kavrel
