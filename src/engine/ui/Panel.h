#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// Base of a screen's class. It turns effective visibility into `OnShown` and `OnHidden`.
///
/// A panel counts as shown while it is visible, with all its ancestors, in a window. A screen is made outside the
/// window, so its `Init` always comes before its first `OnShown`; and it is taken out of the window before it is
/// destroyed, so every `OnShown` has its `OnHidden`. An exception from either is logged.
class Panel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Panel(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool IsShown() const { return _shown; }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

protected:
    virtual void OnShown() {}
    virtual void OnHidden() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Refresh();

    bool _shown = false;
};

}  // namespace kavrel
