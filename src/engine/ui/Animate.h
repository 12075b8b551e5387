#pragma once

#include <functional>

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QVariant>

namespace kavrel {

/// How a value travels. Times are in seconds.
struct Motion {
    float Duration = 0;
    QEasingCurve::Type Easing = QEasingCurve::Linear;
    /// Runs on arrival; not when the motion is replaced or its target is destroyed first.
    std::function<void()> OnComplete;
};

/// Moves a property of `target` from its present value to `to`, in place of any such motion that is under way.
/// Without a duration it arrives before this returns.
void Animate(QObject& target, const char* property, const QVariant& to, Motion motion);

/// Fades the `color` of a graphic, alpha included. Does nothing without a graphic.
void CrossFadeColor(QObject* graphic, const QColor& color, float duration);

}  // namespace kavrel
