/*
 * Puts a short wait between a resize and the matching of heights. Match runs when the wait ends,
 * and starts another one of 20 milliseconds for as long as the source's height is zero.
 */
#include "shell/layout/SizeMatcher.h"

#include <QQmlProperty>

namespace kavrel {

void SizeMatcher::OnCreated() {
    _wait.setStartValue(0);
    _wait.setEndValue(1);
    connect(&_wait, &QAbstractAnimation::finished, this, &SizeMatcher::Match);
    const auto resized = [this] { MatchAfter(1); };
    connect(Item(), &QQuickItem::widthChanged, this, resized);
    connect(Item(), &QQuickItem::heightChanged, this, resized);
    resized();
}

void SizeMatcher::MatchAfter(int milliseconds) {
    // Resizes during a wait add no second one; Match reads the height at its end, so the latest
    // counts.
    if (_wait.state() == QAbstractAnimation::Running) return;
    _wait.setDuration(milliseconds);
    _wait.start();
}

void SizeMatcher::Match() {
    if (!_source || !_target) return;
    if (_source->height() == 0) {
        MatchAfter(20);
    } else if (SizeMatchingType == MatchType::Height) {
        QQmlProperty::write(_target, "Layout.preferredHeight", _source->height() * Multiplier, qmlContext(_target));
    }
}

}  // namespace kavrel
