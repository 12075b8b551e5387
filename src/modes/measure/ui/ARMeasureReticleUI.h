#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/events/Subscriptions.h"

namespace kavrel {
class Camera;
}

namespace kavrel::ARMeasure {

struct ARMeasureReticleValues;

/// The length and the angle of the wall in the making, at the reticle's tip. The container's `Tween`s bring the angle
/// in and out.
class ARMeasureReticleUI : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* reticleUIContainerObject MEMBER ReticleUIContainerObject REQUIRED)
    Q_PROPERTY(QQuickItem* lengthText MEMBER LengthText REQUIRED)
    Q_PROPERTY(QQuickItem* angleText MEMBER AngleText REQUIRED)

public:
    explicit ARMeasureReticleUI(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void Init(IEventHub& eventBus, const Camera& camera);

    QQuickItem* ReticleUIContainerObject = nullptr;
    QQuickItem* LengthText = nullptr;
    QQuickItem* AngleText = nullptr;

private:
    void ShowValues(const ARMeasureReticleValues& values);

    bool _angleDisplayState = false;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARMeasure
