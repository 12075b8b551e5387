#pragma once

#include <QPointer>
#include <QVariantAnimation>

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Whenever its item changes size, gives `target`, an item of a layout, the height of `source` times `multiplier` as
/// its preferred height. It waits until the source has a height, but no longer than it lives.
class SizeMatcher : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource)
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget REQUIRED)
    Q_PROPERTY(qreal multiplier MEMBER Multiplier)
    Q_PROPERTY(MatchType sizeMatchingType MEMBER SizeMatchingType)

public:
    enum class MatchType { Height };
    Q_ENUM(MatchType)

    using ItemExtension::ItemExtension;

    QQuickItem* Source() const { return _source; }
    void SetSource(QQuickItem* source) { _source = source; }
    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target) { _target = target; }

    qreal Multiplier = 1;
    MatchType SizeMatchingType = MatchType::Height;

private:
    void OnCreated() override;
    void MatchAfter(int milliseconds);
    void Match();

    QPointer<QQuickItem> _source;
    QPointer<QQuickItem> _target;
    /// An animation, because those follow the app's clock and timers do not.
    QVariantAnimation _wait;
};

}  // namespace kavrel
