/*
 * Supplies the fixed action tables and decides which of their bindings a filter lets through. A
 * binding must pass both the scheme mask and the device list, and a part that is not set passes
 * everything.
 */
#include "core/input/ActionMapDescription.h"

namespace kavrel {

using enum ActionDescription::Kind;

bool BindingFilter::Admits(const InputBinding& binding) const {
    if (BindingMask && !binding.Groups.contains(*BindingMask)) return false;
    if (!Devices) return true;
    const QString device = binding.Path.section('/', 0, 0);
    if (Devices->contains(device)) return true;
    // The generic pointer stands for any of these three, so a list of just "<Touchscreen>" admits
    // "<Pointer>/position". It does not work in reverse: "<Pointer>" in the list does not admit
    // "<Mouse>/leftButton".
    return device == "<Pointer>" &&
           (Devices->contains("<Mouse>") || Devices->contains("<Touchscreen>") || Devices->contains("<Pen>"));
}

ActionMapDescription ActionMapDescription::Player() {
    return {"Player",
            {{"Action",
              Tap,
              {{"<Gamepad>/rightTrigger", {"Gamepad"}},
               {"<Mouse>/leftButton", {"Keyboard&Mouse"}},
               {"<Touchscreen>/primaryTouch/tap", {"Touch"}},
               {"<Joystick>/trigger", {"Joystick"}},
               {"<XRController>/{PrimaryAction}", {"XR"}}}},
             {"TouchPoint", Value, {{"<Pointer>/position", {"Touch"}}}}},
            {{"Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
             {"Gamepad", {"<Gamepad>"}},
             {"Touch", {"<Touchscreen>"}},
             {"Joystick", {"<Joystick>"}},
             {"XR", {"<XRController>"}}}};
}

ActionMapDescription ActionMapDescription::Swipe() {
    ActionMapDescription map{
        "Swipe",
        {{"ContactPosition", PassThrough, {{"<Pointer>/position", {"Keyboard&Mouse", "Touch", "Pen"}}}},
         {"Contact", Button, {{"<Pointer>/press", {"Touch", "Keyboard&Mouse", "XR", "Pen"}}}}},
        Player().ControlSchemes};
    // The bindings above name the group "Pen", which the schemes taken from `Player` lack.
    map.ControlSchemes.push_back({.Name = "Pen", .Devices = {"<Pen>"}, .DevicesAreOptional = true});
    return map;
}

}  // namespace kavrel
