/*
 * Keeps one filter's values and mirrors their active flags in pooled toggles, matched by position
 * in two parallel lists. A user's toggle writes its flag back into the copy and then runs the
 * callback, while changes from outside go through Refresh, which only updates the display. Init
 * must come before the list is opened, since the toggles come from its pool.
 */
#include "catalogue/ui/filter/AccordionControl.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace kavrel {

void AccordionControl::Init(QString title, kavrel::Filter filter, UIObjectPool& pool, std::function<void()> onChanged) {
    _title = std::move(title);
    _pool = &pool;
    _onChanged = std::move(onChanged);
    UpdateFilter(std::move(filter));
}

void AccordionControl::UpdateFilter(kavrel::Filter filter) {
    _filter = std::move(filter);
    Refresh();
}

void AccordionControl::ClearSelection() {
    for (FilterValue& value : _filter.FilterValues) value.Active = false;
    Refresh();
}

void AccordionControl::SetFilterInteractive(const QString& value, bool interactive) {
    _interactive[value] = interactive;
    const auto toggle = std::ranges::find(_toggles, value, &AccordionElement::Value);
    if (toggle != _toggles.end()) (*toggle)->SetInteractive(interactive);
}

void AccordionControl::SetOpen(bool open) {
    // Removing first makes a second opening rebuild the toggles instead of doubling them.
    RemoveToggles();
    if (open) Log::Guarded([this] { AddToggles(); });
}

void AccordionControl::AddToggles() {
    for (const FilterValue& value : _filter.FilterValues) {
        auto& toggle = _pool->Rent<AccordionElement>(*AccordionElementTemplate);
        toggle.SetOn(value.Active);
        toggle.SetInteractive(_interactive.value(value.Value, true));
        // The size is read before the push below, so it is this toggle's own index: 2 for the
        // third value.
        toggle.Init(value.Value, [this, index = _toggles.size()] {
            _filter.FilterValues[index].Active = _toggles[index]->IsOn();
            emit changed();
            _onChanged();
        });
        UIObjectPool::SetToParentAndCleanup(toggle, *ElementsParent, true);
        _toggles.push_back(&toggle);
    }
}

void AccordionControl::RemoveToggles() {
    // The list is emptied first, and Deinit drops the callback that captures this control.
    for (AccordionElement* toggle : std::exchange(_toggles, {})) {
        toggle->Deinit();
        _pool->Return(*AccordionElementTemplate, *toggle);
    }
}

void AccordionControl::Refresh() {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        _toggles[i]->SetOn(_filter.FilterValues[i].Active);
    }
    emit changed();
}

}  // namespace kavrel
