#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/events/Subscriptions.h"
#include "modes/measure/room/ARRoom.h"
#include "platform/Signal.h"

namespace kavrel {
class Camera;
}

namespace kavrel::ARMeasure {

/// An arrow towards where the reticle was last, while the room is open and the reticle has left the screen.
class OutOfViewIndicatorUI : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* outOfViewIndicatorContainer MEMBER OutOfViewIndicatorContainer REQUIRED)
    Q_PROPERTY(QQuickItem* arrowParent MEMBER ArrowParent REQUIRED)

public:
    explicit OutOfViewIndicatorUI(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void Init(IEventHub& eventBus, const ARRoom& room, const Camera& camera);

    QQuickItem* OutOfViewIndicatorContainer = nullptr;
    /// Unturned, its arrow points down.
    QQuickItem* ArrowParent = nullptr;

private:
    void Refresh(const ARRoom& room, const Camera& camera);

    bool _reticleIsLost = false;
    Vec3 _reticlePosition{};
    Connection _beforeRender;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARMeasure
