#include "engine/ui/ItemExtension.h"

#include <QQmlProperty>

#include "platform/Log.h"

namespace kavrel {

bool ItemExtension::Watch(const char* property, const char* slot) {
    return QQmlProperty(_item, QLatin1String(property)).connectNotifySignal(this, slot);
}

void ItemExtension::componentComplete() {
    _item = qobject_cast<QQuickItem*>(parent());
    if (!_item) {
        Log::Error(QString("%1 must be declared inside an item.").arg(metaObject()->className()));
        return;
    }
    // An item that is being torn down can report itself visible again, but by then it has left its window.
    connect(_item, &QQuickItem::visibleChanged, this, [this] {
        if (_item->isVisible() && _item->window()) OnEnabled();
    });
    Log::Guarded([this] {
        OnCreated();
        OnEnabled();
    });
}

}  // namespace kavrel
