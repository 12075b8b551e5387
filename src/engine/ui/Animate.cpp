/*
 * Runs each property change as a child animation of its target, which is how a later call finds
 * and replaces it.
 */
#include "engine/ui/Animate.h"

#include <QPropertyAnimation>

namespace kavrel {

void Animate(QObject& target, const char* property, const QVariant& to, Motion motion) {
    for (auto* running : target.findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly)) {
        // Stopping early does not emit `finished`, so the replaced motion's `OnComplete` stays
        // silent. It comes before the comparison below, or an old motion could carry the value
        // away from `to`.
        if (running->propertyName() == property) running->stop();
    }
    if (motion.Duration <= 0 || target.property(property) == to) {
        target.setProperty(property, to);
        if (motion.OnComplete) motion.OnComplete();
        return;
    }
    auto* animation = new QPropertyAnimation(&target, property, &target);
    animation->setEndValue(to);
    animation->setDuration(qRound(motion.Duration * 1000));
    animation->setEasingCurve(motion.Easing);
    if (motion.OnComplete) {
        QObject::connect(animation, &QAbstractAnimation::finished, &target, std::move(motion.OnComplete));
    }
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CrossFadeColor(QObject* graphic, const QColor& color, float duration) {
    if (graphic) Animate(*graphic, "color", color, {.Duration = duration});
}

}  // namespace kavrel
