#pragma once

#include <functional>
#include <vector>

#include <QHash>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>

#include "catalogue/filter/Filter.h"
#include "catalogue/ui/filter/AccordionElement.h"
#include "core/views/UIObjectPool.h"

namespace kavrel {

/// One filter of the filter panel. It edits its own copy of the filter, and has toggles only while it is open.
class AccordionControl : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* elementsParent MEMBER ElementsParent REQUIRED)
    Q_PROPERTY(QQmlComponent* accordionElementTemplate MEMBER AccordionElementTemplate REQUIRED)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(int activeCount READ ActiveCount NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    /// `onChanged` runs when the user has toggled a value.
    void Init(QString title, kavrel::Filter filter, UIObjectPool& pool, std::function<void()> onChanged);

    const kavrel::Filter& Filter() const { return _filter; }
    int ActiveCount() const { return _filter.ActiveCount(); }

    /// Takes the flags of `filter`, which has the same values. It does not run the callback; nor does `ClearSelection`.
    void UpdateFilter(kavrel::Filter filter);
    void ClearSelection();
    /// Whether `value` can be chosen or is greyed out, now and whenever the list is opened. At first all can.
    void SetFilterInteractive(const QString& value, bool interactive);

    /// Shows the toggles, or gives them back to the pool.
    Q_INVOKABLE void SetOpen(bool open);

    QQuickItem* ElementsParent = nullptr;
    QQmlComponent* AccordionElementTemplate = nullptr;

signals:
    void changed();

private:
    void AddToggles();
    void RemoveToggles();
    void Refresh();

    QString _title;
    kavrel::Filter _filter;
    UIObjectPool* _pool = nullptr;
    std::function<void()> _onChanged;
    /// One for each value while the list is open.
    std::vector<AccordionElement*> _toggles;
    QHash<QString, bool> _interactive;
};

}  // namespace kavrel
