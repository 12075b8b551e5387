#include "core/input/ActionMapDescription.h"

namespace kavrel {

using enum ActionDescription::Kind;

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
    map.ControlSchemes.push_back({.Name = "Pen", .Devices = {"<Pen>"}, .DevicesAreOptional = true});
    return map;
}

}  // namespace kavrel
