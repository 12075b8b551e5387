#include "catalogue/ui/filter/AccordionControl.h"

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

void AccordionControl::SetSelectableValues(QSet<QString> values) {
    _selectable = std::move(values);
    Refresh();
}

void AccordionControl::SetOpen(bool open) {
    RemoveToggles();
    if (open) Log::Guarded([this] { AddToggles(); });
}

void AccordionControl::AddToggles() {
    for (const FilterValue& value : _filter.FilterValues) {
        auto& toggle = _pool->Rent<AccordionElement>(*AccordionElementTemplate);
        toggle.SetOn(value.Active);
        toggle.Init(value.Value, [this, index = _toggles.size()] {
            _filter.FilterValues[index].Active = _toggles[index]->IsOn();
            emit changed();
            _onChanged();
        });
        UIObjectPool::SetToParentAndCleanup(toggle, *ElementsParent, true);
        _toggles.push_back(&toggle);
    }
    Refresh();
}

void AccordionControl::RemoveToggles() {
    for (AccordionElement* toggle : std::exchange(_toggles, {})) {
        toggle->Deinit();
        _pool->Return(*AccordionElementTemplate, *toggle);
    }
}

void AccordionControl::Refresh() {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        const FilterValue& value = _filter.FilterValues[i];
        _toggles[i]->SetOn(value.Active);
        _toggles[i]->SetInteractive(!_selectable || _selectable->contains(value.Value));
    }
    emit changed();
}

}  // namespace kavrel
