#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QQmlComponent>

#include "catalogue/filter/ItemDirectoryBrowserFilter.h"
#include "catalogue/ui/filter/AccordionControl.h"
#include "catalogue/ui/filter/ChipsElement.h"
#include "core/views/KavrelLocalizationParamManager.h"
#include "engine/ui/Panel.h"

namespace kavrel {

/// Lets the user choose a tab's filter values, and shows how many items they leave (the text parameter "COUNT") and
/// which values would leave none. Nothing reaches the tab before apply.
class ItemDirectoryBrowserFilterUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* accordionControlTemplate MEMBER AccordionControlTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* chipsElementTemplate MEMBER ChipsElementTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* contentParent MEMBER ContentParent REQUIRED)
    Q_PROPERTY(QQuickItem* chipsParent MEMBER ChipsParent REQUIRED)
    Q_PROPERTY(bool hasResults MEMBER _hasResults NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY changed)

public:
    using Panel::Panel;

    void Init(Localization& localization, UIObjectPool& pool);

    /// Shows the panel for the filters of `engine`, which must stay until the panel is hidden.
    void Enable(ItemDirectoryBrowserFilter& engine);

    bool HasSelection() const { return !_chips.empty(); }

    Q_INVOKABLE void OnApplyFilteringButtonClick();
    Q_INVOKABLE void OnClearAllFiltersButtonClick();
    Q_INVOKABLE void OnBackButtonClick() { Hide(); }

    QQmlComponent* AccordionControlTemplate = nullptr;
    QQmlComponent* ChipsElementTemplate = nullptr;
    QQuickItem* ContentParent = nullptr;
    QQuickItem* ChipsParent = nullptr;

signals:
    void changed();

private:
    void OnShown() override;
    void OnHidden() override;

    Filters Selection() const;
    void OnSelectionChanged();
    Task<> Count();
    Task<> UpdateSelectableValues();
    void RebuildChips();

    Localization* _localization = nullptr;
    UIObjectPool* _pool = nullptr;
    std::unique_ptr<KavrelLocalizationParamManager> _parameters;
    ItemDirectoryBrowserFilter* _engine = nullptr;
    std::vector<AccordionControl*> _accordions;
    std::vector<ChipsElement*> _chips;
    /// Tells a worker's answer that the selection has changed since the question.
    std::uint64_t _selectionVersion = 0;
    bool _hasResults = true;
};

}  // namespace kavrel
