#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// An animation of one property between two values, which can turn round at any point:
///
///     Tween { target: arrow; property: "rotation"; to: 180; duration: 0.2 }
///
/// Without `from` it starts at the value that the property has when it is first played.
class Tween : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    Q_PROPERTY(QString property MEMBER Property)
    Q_PROPERTY(QVariant from MEMBER From)
    Q_PROPERTY(QVariant to MEMBER To)
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(QEasingCurve easing MEMBER Easing)

public:
    explicit Tween(QObject* parent = nullptr);

    /// The animated object: the tween's parent unless another is set.
    QObject* Target() const { return _target ? _target.data() : parent(); }
    void SetTarget(QObject* target) { _target = target; }

    bool AnimatesColor() const;

    /// Plays from where it stands to `To`.
    Q_INVOKABLE void PlayForward() { Play(QAbstractAnimation::Forward); }
    /// Plays from where it stands to `From`.
    Q_INVOKABLE void PlayBackwards() { Play(QAbstractAnimation::Backward); }
    /// Jumps to `From` and plays forward.
    Q_INVOKABLE void Restart();

    QString Property;
    QVariant From;
    QVariant To;
    /// In seconds.
    float Duration = 0.15F;
    QEasingCurve Easing{QEasingCurve::InOutCubic};

private:
    void Play(QAbstractAnimation::Direction direction);
    void Show(qreal progress);

    QPointer<QObject> _target;
    QVariantAnimation _timeline;
    qreal _progress = 0;
};

}  // namespace kavrel
