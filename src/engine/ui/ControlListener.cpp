/*
 * Turns changes of the control's properties and focus into events, each sent once per change.
 */
#include "engine/ui/ControlListener.h"

#include <utility>

namespace kavrel {

void ControlListener::OnCreated() {
    Watch("hovered", SLOT(OnPointerStateChanged()));
    Watch("pressed", SLOT(OnPointerStateChanged()));
    connect(Item(), &QQuickItem::activeFocusChanged, this,
            [this](bool selected) { OnControlEvent(selected ? Event::Select : Event::Deselect); });
}

void ControlListener::OnPointerStateChanged() {
    const bool down = Item()->property("pressed").toBool();
    const bool inside = down || Item()->property("hovered").toBool();
    // Entering is reported before the press, and leaving after the release. A finger's tap thus
    // gives enter, down, up, exit, though `hovered` may stay false throughout.
    if (inside) Report(_inside, true, Event::PointerEnter, Event::PointerExit);
    Report(_down, down, Event::PointerDown, Event::PointerUp);
    Report(_inside, inside, Event::PointerEnter, Event::PointerExit);
}

void ControlListener::Report(bool& state, bool now, Event on, Event off) {
    if (std::exchange(state, now) != now) OnControlEvent(now ? on : off);
}

}  // namespace kavrel
