// One of several choices; of those with the same parent only one is on. Used like CheckToggle.
import QtQuick

CheckToggle {
    Accessible.role: Accessible.RadioButton
    autoExclusive: true
    checkedIcon: "radio_button_checked"
    uncheckedIcon: "radio_button_unchecked"
}
