/*
 * Moves a property along a progress from 0 to 1, which outlives each play so that the next one can
 * turn round midway. `Play` sets up the timeline, whose values reach `Show`, which eases them and
 * writes the property.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include <QColor>
#include <QQmlProperty>
#include <QSignalBlocker>

namespace kavrel {

namespace {

QColor Blend(const QColor& from, const QColor& to, float share) {
    // Easing curves that overshoot give shares outside 0 to 1, which colour channels cannot take.
    const auto mix = [share](float a, float b) { return qBound(0.0F, std::lerp(a, b, share), 1.0F); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

}  // namespace

Tween::Tween(QObject* parent) : QObject(parent) {
    connect(&_timeline, &QVariantAnimation::valueChanged, this, [this](const QVariant& at) { Show(at.toReal()); });
}

bool Tween::AnimatesColor() const {
    return QQmlProperty(Target(), Property).propertyMetaType() == QMetaType::fromType<QColor>();
}

void Tween::Restart() {
    _progress = 0;
    PlayForward();
}

void Tween::Play(QAbstractAnimation::Direction direction) {
    if (!From.isValid()) From = QQmlProperty::read(Target(), Property);
    const qreal end = direction == QAbstractAnimation::Forward ? 1 : 0;
    // Only the way left takes time: turning back at 0.25 with a `Duration` of 0.2 takes 50 ms.
    const int milliseconds = qRound(std::abs(end - _progress) * Duration * 1000);
    _timeline.stop();
    if (milliseconds == 0) {
        Show(end);
        return;
    }
    // Setting up the timeline can emit `valueChanged`, which would change `_progress` too early.
    const QSignalBlocker quiet(_timeline);
    _timeline.setStartValue(_progress);
    _timeline.setEndValue(end);
    _timeline.setDuration(milliseconds);
    _timeline.start();
    Show(_progress);
}

void Tween::Show(qreal progress) {
    _progress = progress;
    const qreal share = Easing.valueForProgress(progress);
    QQmlProperty::write(Target(), Property,
                        AnimatesColor()
                            ? QVariant(Blend(From.value<QColor>(), To.value<QColor>(), static_cast<float>(share)))
                            : QVariant(std::lerp(From.toReal(), To.toReal(), share)));
}

}  // namespace kavrel
