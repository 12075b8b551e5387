#pragma once

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// An extension that hears what the pointer and the keyboard do to its control: any item with the properties
/// `hovered` or `pressed`. A control is "selected" while it has the active focus.
class ControlListener : public ItemExtension {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ItemExtension::ItemExtension;

    bool IsSelected() const { return Item() && Item()->hasActiveFocus(); }

protected:
    enum class Event { PointerEnter, PointerExit, PointerDown, PointerUp, Select, Deselect };

    /// A finger does not hover: it enters just before it goes down, and exits just after it comes up.
    virtual void OnControlEvent(Event event) = 0;

    void OnCreated() override;

    bool IsPointerInside() const { return _inside; }
    bool IsPointerDown() const { return _down; }

private slots:
    void OnPointerStateChanged();

private:
    void Report(bool& state, bool now, Event on, Event off);

    bool _inside = false;
    bool _down = false;
};

}  // namespace kavrel
