#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kavrel {

/// The colours that a control's graphic takes in each of the control's states.
struct ColorBlock {
    Q_GADGET
    QML_VALUE_TYPE(colorBlock)
    Q_PROPERTY(QColor normalColor MEMBER NormalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER HighlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER PressedColor)
    Q_PROPERTY(QColor selectedColor MEMBER SelectedColor)
    Q_PROPERTY(QColor disabledColor MEMBER DisabledColor)
    Q_PROPERTY(float colorMultiplier MEMBER ColorMultiplier)
    Q_PROPERTY(float fadeDuration MEMBER FadeDuration)

public:
    /// Names one of the five colours.
    using State = QColor ColorBlock::*;

    /// The colour of `state`, brightened or darkened by the multiplier.
    QColor ColorOf(State state) const {
        const QColor& color = this->*state;
        const auto scaled = [this](float channel) { return qBound(0.0F, channel * ColorMultiplier, 1.0F); };
        return QColor::fromRgbF(scaled(color.redF()), scaled(color.greenF()), scaled(color.blueF()), color.alphaF());
    }

    bool operator==(const ColorBlock&) const = default;

    QColor NormalColor = Qt::white;
    QColor HighlightedColor = Qt::white;
    QColor PressedColor = Qt::white;
    QColor SelectedColor = Qt::white;
    QColor DisabledColor = Qt::white;
    float ColorMultiplier = 1;
    /// In seconds.
    float FadeDuration = 0.1F;
};

}  // namespace kavrel
